/*
 * Writes the messages with which a client registers or logs in, and moves bytes between an outbox
 * and a socket. Constructing a Bot only queues the connection request; it leaves with the first
 * flush. Definitions among the received frames go into the dictionary, other frames to the
 * handler.
 */
#include "local_service/bot.h"

#include <thread>

#include "support/process.h"

namespace support {

void write_registration(wire::Outbox& outbox, const std::string& name) {
    outbox.send(wire::MSG_REGISTER, name, test_password, test_password, name + "@example.org");
}

// The digests are computed with the built-in settings, also for a Bot that was constructed with
// others.
void write_login(wire::Outbox& outbox, std::string_view name) {
    static const base::Settings settings = base::built_in_settings();
    outbox.send(wire::MSG_LOGIN, wire::LoginMode::password, name,
                wire::first_digest(test_password, settings),
                static_cast<std::uint8_t>(test_password.size()),
                wire::second_digest(test_password, name, settings));
}

void write_guest_login(wire::Outbox& outbox, std::string_view name) {
    outbox.send(wire::MSG_LOGIN, wire::LoginMode::guest, name);
}

// The network is declared before the socket, so it already exists when this initialiser connects
// through it.
Bot::Bot(std::uint16_t port, const base::Settings& settings)
    : socket_(network_->connect("127.0.0.1", port, Process::patience)) {
    if (!socket_) throw std::runtime_error("cannot connect");
    wire::send_connection_request(outbox, settings);
}

void Bot::flush() {
    // The socket may take only part of the bytes. Just that part is consumed; the rest waits for
    // the next flush, as everything does if sending fails.
    if (!outbox.pending().empty()) outbox.consume(socket_->send(outbox.pending()).value_or(0));
}

bool Bot::receive(const Handler& handle) {
    std::array<std::uint8_t, 16384> buffer;
    for (;;) {
        const std::optional<std::size_t> size = socket_->receive(buffer);
        // Zero bytes mean that nothing more has arrived, no value that the connection is closed. A
        // frame cut off by the end of the buffer stays in the splitter for a later read.
        if (size.value_or(0) == 0) return size.has_value();
        incoming_.append(std::span(buffer).first(*size));
        while (const auto frame = incoming_.next()) {
            wire::Reader reader(frame->payload);
            if (wire::is_definition(frame->id)) {
                dictionary.define(frame->id, reader);
            } else if (handle) {
                handle(frame->id, reader);
            }
        }
    }
}

void Bot::await(wire::MessageId id, const Handler& handle) {
    const auto deadline = std::chrono::steady_clock::now() + Process::patience;
    bool has_come = false;
    bool open = true;
    while (open && !has_come && std::chrono::steady_clock::now() < deadline) {
        flush();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        open = receive([&](wire::MessageId received, wire::Reader& reader) {
            has_come |= received == id;
            if (handle) handle(received, reader);
        });
    }
    // Only the message counts: if it arrived together with the closing of the connection, this is
    // still a success.
    if (!has_come) throw std::runtime_error("message " + std::to_string(id) + " never came");
}

}  // namespace support
