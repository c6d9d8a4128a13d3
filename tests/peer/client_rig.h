// The online client in a bare game: a controller, a player, a figure and a few objects to share.
// The test plays the service, saying what the client receives and looking at what it has sent.
#pragma once

#include "client/client.h"
#include "peer/scripted_network.h"
#include "support/rig.h"

namespace peer {

namespace object {
inline constexpr platform::ObjectId controller{3};
inline constexpr platform::ObjectId other_player{19};
inline constexpr platform::ObjectId player{20};
/// A shareable `Token`.
inline constexpr platform::ObjectId token{60};
/// Shareable, but removes itself when it is created.
inline constexpr platform::ObjectId mayfly{61};
}  // namespace object

/// Remembers its synced variables notice, and withdraws its sync when it is destroyed.
class Token final : public client::SharedInstance {
public:
    explicit Token(client::Client& client) : client_(client) {}

    std::optional<client::VariableMap> noticed;
    bool created_by_sync = false;
    bool noticed_during_sync = false;

    void on_create() override;
    void on_user_event(int number) override;
    void on_destroy() override { client_.instances.orx_instance_sync_destroy(*this); }

private:
    client::Client& client_;
};

/// A message written out, so that a failed comparison can be read: "100: 07".
std::string describe(const wire::Frame& frame);

/// An outbox holding only a message of these fields, with nothing cached.
std::unique_ptr<wire::Outbox> framed(int id, const auto&... fields) {
    auto outbox = std::make_unique<wire::Outbox>();
    outbox->send(static_cast<wire::MessageId>(id), fields...);
    return outbox;
}

/// What `ClientRig::heard` gives for a message of these fields, with nothing cached.
std::string message(int id, const auto&... fields) {
    wire::FrameSplitter splitter;
    splitter.append(framed(id, fields...)->pending());
    return describe(*splitter.next());
}

/// How many bytes a message of these fields takes on the line, with nothing cached.
std::size_t framed_size(int id, const auto&... fields) {
    return framed(id, fields...)->pending().size();
}

/// Comes before the rig, whose runtime refers to it.
struct NetworkFirst {
    ScriptedNetwork network;
};

class ClientRig : public NetworkFirst, public support::RuntimeRig {
public:
    static constexpr client::PlayerId own_id = 7;

    /// With three rooms, sprite 5 and sound 2. `orx_settings` has not run yet.
    explicit ClientRig(support::RigSetup setup = {});

    client::Client client;

    /// Runs `orx_settings`, then `accept`.
    void connect();
    /// Accepts the latest connection and takes its request off the line.
    void accept();
    /// Connects if need be, logs in as "Ann" with the sync range 5000, and drops what was heard.
    void log_in();
    /// Announces a player who is in the first room.
    void introduce(client::PlayerId id, std::string_view name);

    /// The client gets it in its next frame.
    void say(int id, const auto&... fields) {
        outbox_->send(static_cast<wire::MessageId>(id), fields...);
        say_bytes(outbox_->pending());
        outbox_->consume(outbox_->pending().size());
    }
    void say_bytes(wire::Bytes bytes);
    /// Runs a frame, then gives the messages that the client has sent since the last call.
    std::vector<std::string> heard();

private:
    std::unique_ptr<wire::Outbox> outbox_ = std::make_unique<wire::Outbox>();
};

}  // namespace peer
