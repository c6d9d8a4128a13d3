// The one connection to the service. Bytes are collected between frames, read as messages in the
// client's step, and written once a frame. Buffers and caches live and die with their socket, so
// what was not sent when it broke is never sent.
#pragma once

#include <array>
#include <memory>
#include <tuple>

#include "base/settings.h"
#include "client/actions.h"
#include "client/signal.h"
#include "wire/motion.h"
#include "wire/outbox.h"

namespace client {

/// As a handler's parameter, a variable record of that cache.
template <wire::CacheKind Kind>
struct Received : wire::Variable {
    static constexpr wire::CacheKind kind = Kind;
};

class Connection : base::Pinned {
public:
    Connection(platform::Runtime& runtime, const base::Settings& settings, Diagnostics& diagnostics,
               Actions& actions);

    /// The object whose `on_network` calls `orx_network`.
    platform::ObjectId obj = platform::ObjectId::none;
    /// Set by the service's answer to a login. It outlasts a loss, but not a new connection.
    bool loggedin = false;

    /// A connection has been made in place of an earlier one; `opened` follows.
    Signal replaced;
    Signal opened;
    Signal accepted;
    Signal lost;
    /// The socket has taken more of what was composed: every byte up to `handed()` has left.
    Signal sent;
    /// What was composed beyond `handed()` will never be sent. The service drops a message of
    /// which it got only a part, since its connection is lost too.
    Signal dropped;

    /// Starts a connection unless one is open. Blocks for at most 2.5 seconds a port.
    void orx_connect();
    /// The same with a service on this machine, waiting as long as the system does.
    void Xandor_connectdebug();
    void orx_network();

    /// Under way or up.
    bool is_open() const { return link_->socket != nullptr; }
    /// From the first byte received.
    bool orx_info_isconnected() const { return is_open() && link_->socket_connected; }
    bool orx_info_isloggedin() const { return loggedin && orx_info_isconnected(); }
    /// Whether the service has ever accepted a connection request.
    bool orx_info_isresponding() const { return connection_accepted_; }
    int orx_info_ping() const { return socket_ping_; }
    static constexpr double orx_version() { return wire::client_version; }

    /// When the condition fails, both end the game, or give false if errors are hidden. Both first
    /// complain if `orx_settings` has not run.
    bool Xandor_require_connection() const;
    bool Xandor_require_login() const;
    /// As `Xandor_require_connection`, for a caller that has made the settings check itself.
    bool require_connected() const;

    /// The handler's parameter types say which fields the message has, and it runs only if all are
    /// there. With a `wire::Reader&` for the rest, it must itself ask `ok` before it acts.
    void on(int id, auto handler) { bind(id, std::function{std::move(handler)}); }
    /// Hands every complete message to its handler.
    void receive();

    template <class Field>
    Field read(wire::Reader& message) const;
    const wire::Dictionary& dictionary() const { return link_->dictionary; }

    /// As `wire::Outbox::send`; a text that is too long also gets an error box.
    bool send(wire::MessageId id, const auto&... fields) {
        return check_length(outbox().send(id, fields...));
    }
    /// For a message that is composed field by field, and ended with `Xandor_send`.
    wire::Outbox& outbox() { return link_->outbox; }
    bool Xandor_send(wire::MessageId id) { return check_length(outbox().Xandor_send(id)); }
    /// Gives `fits` back, after the error box for a text that is too long if it is false.
    bool check_length(bool fits) const;
    /// What the socket cannot take now waits for the next flush. False when the send failed.
    bool Xandor_flush();
    /// Where the bytes composed so far end, counted from the start of this connection's stream.
    std::size_t composed_end() const { return link_->handed + link_->outbox.pending().size(); }
    /// How many bytes of this connection's stream the socket has taken.
    std::size_t handed() const { return link_->handed; }

private:
    struct Link {
        std::shared_ptr<platform::Socket> socket;
        wire::FrameSplitter inbox;
        wire::Dictionary dictionary;
        wire::Outbox outbox;
        std::size_t handed = 0;
        bool socket_connected = false;
        bool has_ended = false;
        bool is_lost = false;
    };

    template <class... Fields>
    void bind(int id, std::function<void(Fields...)> handler) {
        handlers_.at(id) = [&, handler = std::move(handler)](wire::Reader& message) {
            // Braces, so that the fields are read from left to right.
            const std::tuple<Fields...> fields{read<Fields>(message)...};
            if (message.ok()) std::apply(handler, fields);
        };
    }

    std::string resolve_host() const;
    void open(std::unique_ptr<platform::Socket> socket);
    void Xandor_disconnected();
    void drop_pending();
    void handle(const wire::Frame& frame);
    void answer_ping(int ping);
    bool insist(bool holds, std::string_view what) const;

    platform::Runtime& runtime_;
    const base::Settings& settings_;
    Diagnostics& diagnostics_;
    Actions& actions_;
    std::array<std::function<void(wire::Reader&)>, 256> handlers_;
    /// Shared with `receive`, since a handler may start a new connection.
    std::shared_ptr<Link> link_ = std::make_shared<Link>();
    bool was_ever_open_ = false;
    bool connection_accepted_ = false;
    int socket_ping_ = 0;
};

template <class Field>
Field Connection::read(wire::Reader& message) const {
    if constexpr (std::same_as<Field, wire::Reader&>) {
        return message;
    } else if constexpr (std::same_as<Field, std::string_view>) {
        return message.Xandor_readstring();
    } else if constexpr (std::same_as<Field, float>) {
        return message.f32();
    } else if constexpr (std::same_as<Field, double>) {
        return message.f64();
    } else if constexpr (std::same_as<Field, wire::PlayerRef>) {
        return {dictionary().XOrx_cache_player_read(message)};
    } else if constexpr (std::same_as<Field, wire::Motion>) {
        return wire::read_full_motion(message);
    } else if constexpr (std::derived_from<Field, wire::Variable>) {
        return {dictionary().read_variable(message, Field::kind)};
    } else {
        return static_cast<Field>(message.little_endian(sizeof(Field)));
    }
}

}  // namespace client
