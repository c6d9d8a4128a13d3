/*
 * Opens the socket, turns its bytes into messages for the registered handlers, and writes out what
 * was composed. In a frame `orx_network` collects bytes, `receive` handles whole messages and
 * `Xandor_flush` sends. What belongs to one socket sits in a `Link`, which `open` replaces as a
 * whole, so nothing of an old stream leaks into a new one. A failed send and an ended stream both
 * finish in `Xandor_disconnected`.
 */
#include "client/connection.h"

#include <utility>

#include "wire/login.h"

namespace client {
namespace {

constexpr std::chrono::milliseconds connect_timeout{2500};
constexpr std::uint16_t debug_port = 25500;

/// A service that never pauses must not hold the frame for ever.
constexpr std::size_t max_bytes_per_frame = 4 << 20;

/// These have no meaning to the client, but are no mistake either.
constexpr int ignored_messages[] = {60, 98};

}  // namespace

Connection::Connection(platform::Runtime& runtime, const base::Settings& settings,
                       Diagnostics& diagnostics, Actions& actions)
    : runtime_(runtime), settings_(settings), diagnostics_(diagnostics), actions_(actions) {
    on(wire::MSG_CONNECT, [this] {
        connection_accepted_ = true;
        diagnostics_.trace("Connected!");
        accepted.raise();
    });
    on(wire::MSG_SERVER_ERROR,
       [this](std::string_view text) { diagnostics_.Xandor_error(join("SERVER ERROR: ", text)); });
    on(wire::MSG_FATAL,
       [this](std::string_view text) { runtime_.dialogs.fatal_error(std::string(text)); });
    // The empty handler keeps the message from being logged as unknown.
    on(wire::MSG_UDP_INFO, [](std::uint32_t /*number*/, std::uint32_t /*port*/) {});
    // The two ping messages share one scale in steps of 3: the short one covers 0 to 765, and the
    // long one goes on from 768 to 1533.
    on(wire::MSG_PING, [this](std::uint8_t value) { answer_ping(value * 3); });
    on(wire::MSG_PING_LONG, [this](std::uint8_t value) { answer_ping(value * 3 + 768); });
    for (const int id : ignored_messages) on(id, [] {});
}

void Connection::orx_connect() {
    if (is_open()) return;
    const std::string address = resolve_host();
    if (address.empty()) return;
    // The port from the options, or else from the settings, is tried before the fallback port. If
    // neither answers, the game stands still for up to 5 seconds.
    for (const std::uint16_t port :
         {runtime_.options.port.value_or(settings_.port), settings_.fallback_port}) {
        if (auto socket = runtime_.network.connect(address, port, connect_timeout)) {
            open(std::move(socket));
            return;
        }
    }
    diagnostics_.log("Socket failed to connect to server!");
}

void Connection::Xandor_connectdebug() {
    const auto log_if_debugging = [this](std::string_view line) {
        if (diagnostics_.debugging()) diagnostics_.log(line);
    };
    // The line with one dot is logged even if a connection is open already; the line with two dots
    // shows that a new one is being tried.
    log_if_debugging("Connecting.");
    if (is_open()) return;
    log_if_debugging("Connecting..");
    auto socket = runtime_.network.connect("127.0.0.1", debug_port, std::nullopt);
    if (!socket) {
        diagnostics_.log("Socket failed to connect to debug server!");
        return;
    }
    log_if_debugging("Sending connection request");
    open(std::move(socket));
}

std::string Connection::resolve_host() const {
    const std::string host = runtime_.options.host.value_or(settings_.host);
    for (const char* prefix : {"", "http://", "www.", "http://www."}) {
        std::string address = runtime_.network.resolve(prefix + host);
        if (!address.empty() && address != "0.0.0.0") return address;
    }
    return {};
}

void Connection::open(std::unique_ptr<platform::Socket> socket) {
    // Must come before the new link: the listeners of `dropped` still need `handed()` of the old
    // stream, and the new link starts again at 0.
    drop_pending();
    link_ = std::make_shared<Link>();
    link_->socket = std::move(socket);
    loggedin = false;
    runtime_.watch(link_->socket, obj);
    diagnostics_.log("Sending connection request");
    // Composed before any listener of `replaced` or `opened` can write, so the request is first in
    // the new stream. It leaves with the next flush.
    wire::send_connection_request(link_->outbox, settings_);
    if (std::exchange(was_ever_open_, true)) replaced.raise();
    opened.raise();
}

void Connection::orx_network() {
    if (!is_open()) return;
    std::array<std::uint8_t, 16384> chunk;
    // With full chunks the limit is met after 256 reads; the rest waits in the socket for the next
    // call.
    for (std::size_t total = 0; total < max_bytes_per_frame;) {
        const std::optional<std::size_t> count = link_->socket->receive(chunk);
        // The end is only noted here, so that `receive` can still handle the messages that came
        // before it. A count of 0 merely means that nothing is waiting.
        if (!count) link_->has_ended = true;
        if (count.value_or(0) == 0) break;
        link_->socket_connected = true;
        link_->inbox.append(std::span(chunk).first(*count));
        total += *count;
    }
}

void Connection::receive() {
    // This copy keeps the link, and with it the frame being read, alive if a handler opens a new
    // connection. The remaining frames of the old link are then abandoned.
    const std::shared_ptr<Link> link = link_;
    bool handled_any = false;
    while (const std::optional<wire::Frame> frame = link->inbox.next()) {
        handle(*frame);
        if (link != link_) return;
        handled_any = true;
    }
    if (!is_open()) return;
    if (link->inbox.pending() > 0) diagnostics_.log("Bytes left: ", link->inbox.pending());
    // Not in the frame of its last words, whose callbacks are to find the client connected.
    if (link->has_ended && !handled_any) Xandor_disconnected();
}

void Connection::handle(const wire::Frame& frame) {
    // The size in the log includes the byte of the message number: a payload of 4 bytes is logged
    // as 5.
    const std::size_t length = frame.payload.size() + 1;
    wire::Reader message(frame.payload);
    if (wire::is_definition(frame.id)) {
        // Later messages refer to these entries by number, so definitions must be handled in the
        // order of arrival.
        link_->dictionary.define(frame.id, message);
    } else if (const auto& handler = handlers_[frame.id]) {
        handler(message);
    } else {
        diagnostics_.note("Unknown mid: ", frame.id, "; Size: ", length);
    }
    if (!message.ok()) diagnostics_.log("Message too short: ", frame.id, "; Size: ", length);
}

void Connection::answer_ping(int ping) {
    socket_ping_ = ping;
    send(wire::MSG_PING);
}

bool Connection::Xandor_flush() {
    wire::Outbox& waiting = outbox();
    const std::size_t handed_before = link_->handed;
    while (!waiting.pending().empty()) {
        // If 1000 bytes wait and the socket takes 600 and then 0, `handed` grows by 600 and 400
        // bytes stay for the next flush. Bytes that wait without a socket are treated as a failed
        // send.
        const auto taken = is_open() ? link_->socket->send(waiting.pending()) : std::nullopt;
        if (!taken) {
            // What the socket took before it failed has left: only the rest is dropped.
            Xandor_disconnected();
            return false;
        }
        if (*taken == 0) break;
        waiting.consume(*taken);
        link_->handed += *taken;
        if (!waiting.pending().empty()) diagnostics_.log(waiting.pending().size(), " bytes left");
    }
    if (link_->handed != handed_before) sent.raise();
    return true;
}

void Connection::Xandor_disconnected() {
    // The socket goes first, so that whoever hears `dropped` or `lost` finds the connection
    // closed.
    link_->socket.reset();
    drop_pending();
    // What is composed after the loss goes nowhere, and says nothing new.
    if (std::exchange(link_->is_lost, true)) return;
    actions_.XAction(ACTION_CONNECTION_LOST);
    lost.raise();
}

void Connection::drop_pending() {
    if (outbox().pending().empty()) return;
    outbox().consume(outbox().pending().size());
    dropped.raise();
}

bool Connection::check_length(bool fits) const {
    return diagnostics_.expect(fits, "A text of more than 65535 bytes cannot be sent.");
}

bool Connection::Xandor_require_connection() const {
    diagnostics_.Xandor_verify();
    return require_connected();
}

bool Connection::require_connected() const {
    return insist(orx_info_isconnected(), "the game to be connected to the server");
}

bool Connection::Xandor_require_login() const {
    diagnostics_.Xandor_verify();
    return insist(orx_info_isloggedin(), "you to be logged in");
}

bool Connection::insist(bool holds, std::string_view what) const {
    // With errors hidden the caller gets false and must give up by itself. Otherwise `fatal_error`
    // must not come back, as no value is returned after it.
    if (holds || !diagnostics_.show_errors()) return holds;
    runtime_.dialogs.fatal_error(
        join("Orxnet - Update ", orx_version(), ": The script called requires ", what,
             ". Please verify you haven't been kicked by the server, and you aren't executing any "
             "scripts that should not be executed!"));
}

}  // namespace client
