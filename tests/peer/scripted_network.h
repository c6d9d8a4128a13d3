// A network with no sockets in it: the test stands at the far end of every connection.
#pragma once

#include <limits>
#include <map>
#include <set>
#include <vector>

#include "platform/network.h"

namespace peer {

/// The far end of one connection.
struct Line {
    std::vector<std::uint8_t> to_client;
    std::vector<std::uint8_t> from_client;
    /// The client sees the end once it has read `to_client`.
    bool closed = false;
    /// How many more bytes the client can send before it must wait or, if `breaks`, fails.
    std::size_t room = std::numeric_limits<std::size_t>::max();
    bool breaks = false;
};

class ScriptedNetwork final : public platform::Network {
public:
    std::map<std::string, std::string> addresses = {{"localhost", "127.0.0.1"}};
    std::set<int> open_ports = {25500};
    /// The names that were looked up, and each "address:port" that was tried.
    std::vector<std::string> attempts;
    /// The time-out of each connection that was tried.
    std::vector<std::optional<std::chrono::milliseconds>> timeouts;
    /// Of the latest connection.
    std::shared_ptr<Line> line = std::make_shared<Line>();

    std::string resolve(const std::string& host) override;
    std::unique_ptr<platform::Socket> connect(
        const std::string& address, std::uint16_t port,
        std::optional<std::chrono::milliseconds> timeout) override;
};

}  // namespace peer
