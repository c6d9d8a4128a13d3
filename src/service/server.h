// The hub on a TCP port. It works in steps, on one thread and without ever blocking on a client:
// read what has come, handle it, write once to each socket. Writes are what relaying costs, so
// `run` leaves 11 ms between steps for messages to gather.
#pragma once

#include "service/hub.h"

namespace service {

class Server : base::Pinned {
public:
    /// Port 0 takes a free one. Throws `std::runtime_error` with a message for the operator.
    Server(const Setup& setup, const std::string& address, std::uint16_t port);
    ~Server();

    std::uint16_t port() const;
    Census census() const { return hub_.census(); }

    /// Steps by the real clock until `should_stop`, which is asked at least ten times a second.
    void run(const std::function<bool()>& should_stop);
    /// True when anything had arrived.
    bool step(Time now);
    /// Handles what has still arrived, closes every connection and saves. Throws
    /// `base::FileError` if that fails.
    void shut_down();

private:
    class Sockets;

    Hub hub_;
    std::unique_ptr<Sockets> sockets_;
};

}  // namespace service
