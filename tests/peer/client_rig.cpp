/*
 * Plays the service to a real client over a line in memory. What the client sends is taken from
 * one end of the line and split into frames; answers are put on the other end and reach the client
 * when frames run. A test connects, logs in if it needs to, and then reads with heard() what the
 * client said since.
 */
#include "peer/client_rig.h"

#include <utility>

#include "base/encoding.h"

namespace peer {
namespace {

using platform::maker;

// Passes the runtime's events on to the client, which has no instance of its own. It is defined as
// persistent, so that it outlives a change of room.
class Controller final : public platform::Instance {
public:
    explicit Controller(client::Client& client) : client_(client) {}

    void on_network() override { client_.orx_network(); }
    void on_step() override { client_.orx_step(); }
    void on_room_start() override { client_.on_room_start(); }
    void on_draw(platform::Canvas&) override { client_.orx_draw(); }
    void on_game_end() override { client_.orx_logout(); }

private:
    client::Client& client_;
};

// Destroys itself while it is being created, so code that creates one must cope with an instance
// that is already gone.
class Mayfly final : public platform::Instance {
    void on_create() override { destroy(); }
};

platform::Assets small_assets() {
    platform::Assets assets = support::bare_assets();
    assets.rooms.push_back({.name = "second", .size = {960, 540}});
    assets.rooms.push_back({.name = "third", .size = {960, 540}});
    support::add_block(assets, platform::SpriteId{5}, {16, 8});
    assets.sounds[platform::SoundId{2}] = {"bell", "bell.wav"};
    return assets;
}

}  // namespace

void Token::on_create() {
    created_by_sync = client_.instances.orx_instance_created_by_sync();
}

void Token::on_user_event(int number) {
    // Other user events leave the last recorded notice untouched.
    if (number != client::synced_variables_notice) return;
    noticed = *variable_map;
    noticed_during_sync = client_.instances.orx_instance_created_by_sync();
}

std::string describe(const wire::Frame& frame) {
    return client::join(frame.id, ": ", base::hex_encode(wire::text_of(frame.payload)));
}

ClientRig::ClientRig(support::RigSetup setup)
    : RuntimeRig(support::with_network(std::move(setup), network), small_assets()),
      client(runtime, base::built_in_settings()) {
    platform::Stage& stage = runtime.stage;
    stage.define({.id = object::controller,
                  .name = "controller",
                  .persistent = true,
                  .make = maker<Controller>(client)});
    stage.define(
        {.id = object::other_player, .name = "other_player", .make = maker<client::OtherFigure>()});
    stage.define({.id = object::player, .name = "player", .make = maker<client::Figure>()});
    stage.define({.id = object::token, .name = "token", .make = maker<Token>(client)});
    stage.define({.id = object::mayfly, .name = "mayfly", .make = maker<Mayfly>()});
    // The client may copy just these two kinds of objects; the rest are defined without that
    // permission.
    client.instances.allow_copies(object::token);
    client.instances.allow_copies(object::mayfly);
    client.orx_init(object::controller);
    runtime.start();
}

void ClientRig::connect() {
    client.orx_settings(true, 1, object::player, object::other_player);
    accept();
    // Runs a frame and drops what the client says on connecting, so that a test's first heard()
    // holds only later messages.
    heard();
}

void ClientRig::accept() {
    // The client writes its connection request during this frame.
    run();
    std::vector<std::uint8_t>& sent = network.line->from_client;
    wire::FrameSplitter splitter;
    splitter.append(sent);
    splitter.next_connection_request();
    // Keeps only the bytes behind the connection request: of 50 bytes with 12 still pending, the
    // first 38 go. The request is not an ordinary frame, so heard() could not split it.
    sent.erase(sent.begin(), sent.end() - static_cast<std::ptrdiff_t>(splitter.pending()));
    // Each connection gets a new outbox, and it must be in place before the first message is said.
    outbox_ = std::make_unique<wire::Outbox>();
    say(wire::MSG_CONNECT);
}

void ClientRig::log_in() {
    // Connects only if need be, so a test may also connect first and say something before the
    // login.
    if (!client.connection.is_open()) connect();
    say(wire::MSG_PLAYER_ID, own_id);
    say(wire::MSG_SELF_NAME, "Ann");
    say(wire::MSG_SYNC_RANGE, std::uint16_t{5000}, std::uint16_t{0});
    say(wire::MSG_LOGIN, wire::LoginStatus::accepted);
    heard();
}

void ClientRig::introduce(client::PlayerId id, std::string_view name) {
    say(wire::MSG_PLAYER_PRESENCE, wire::Presence::login, wire::PlayerRef{id}, name);
}

void ClientRig::say_bytes(wire::Bytes bytes) {
    // The bytes are appended as they are, so a test can also send an incomplete or malformed
    // frame.
    std::vector<std::uint8_t>& line = network.line->to_client;
    line.insert(line.end(), bytes.begin(), bytes.end());
}

std::vector<std::string> ClientRig::heard() {
    run();
    wire::FrameSplitter splitter;
    // Emptying the line reports each message once. The splitter lasts only for this call, so it
    // relies on the client having written whole frames.
    splitter.append(std::exchange(network.line->from_client, {}));
    std::vector<std::string> messages;
    while (const auto frame = splitter.next()) messages.push_back(describe(*frame));
    return messages;
}

}  // namespace peer
