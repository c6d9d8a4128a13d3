#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "base/pinned.h"

namespace platform {

/// A connected TCP stream that never blocks. Destroying it closes it.
class Socket : base::Pinned {
public:
    virtual ~Socket() = default;

    /// How many bytes it took: 0 while the peer is not keeping up, nothing after a failure, which
    /// takes none. What it took before a failure counts as sent.
    virtual std::optional<std::size_t> send(std::span<const std::uint8_t> bytes) = 0;
    /// How many bytes it gave: 0 when none wait, nothing once the stream has ended.
    virtual std::optional<std::size_t> receive(std::span<std::uint8_t> buffer) = 0;
    /// Whether `receive` would give bytes or the end.
    virtual bool readable() = 0;
};

class Network : base::Pinned {
public:
    virtual ~Network() = default;

    /// The host's address as text, or "" when it has none.
    virtual std::string resolve(const std::string& host) = 0;
    /// Waits at most `timeout`, or without one as long as the system does; null when no
    /// connection was made.
    virtual std::unique_ptr<Socket> connect(const std::string& address, std::uint16_t port,
                                            std::optional<std::chrono::milliseconds> timeout) = 0;
};

std::unique_ptr<Network> make_tcp_network();

}  // namespace platform
