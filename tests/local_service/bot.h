// A client that is nothing but a socket and the wire format: for what the real one would never
// send, and for crowds.
#pragma once

#include <functional>

#include "platform/network.h"
#include "wire/login.h"

namespace support {

inline constexpr std::string_view test_password = "correct horse";

// With `test_password`.
void write_registration(wire::Outbox& outbox, const std::string& name);
void write_login(wire::Outbox& outbox, std::string_view name);
void write_guest_login(wire::Outbox& outbox, std::string_view name);

class Bot {
public:
    /// Connects over loopback, and puts the connection request into its outbox.
    explicit Bot(std::uint16_t port, const base::Settings& settings = base::built_in_settings());

    wire::Outbox outbox;
    wire::Dictionary dictionary;

    template <class... Fields>
    void send(wire::MessageId id, const Fields&... fields) {
        outbox.send(id, fields...);
        flush();
    }
    void flush();
    platform::Socket& socket() { return *socket_; }
    void hang_up() { socket_.reset(); }

    using Handler = std::function<void(wire::MessageId, wire::Reader&)>;
    /// Handles what has arrived, definitions aside. False once the service has closed its end.
    bool receive(const Handler& handle);
    /// For a service that runs by itself: flushes, then receives until that message has come.
    /// Throws `std::runtime_error` if it never does.
    void await(wire::MessageId id, const Handler& handle = {});

private:
    std::unique_ptr<platform::Network> network_ = platform::make_tcp_network();
    std::unique_ptr<platform::Socket> socket_;
    wire::FrameSplitter incoming_;
};

}  // namespace support
