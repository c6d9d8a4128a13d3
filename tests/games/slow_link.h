// A way to the service on which bytes arrive late and in arbitrary pieces, in both directions, but
// all of them and in order. Its time is frames: nothing moves but in `step`.
#pragma once

#include <list>

#include "platform/network.h"
#include "platform/random.h"
#include "support/fakes.h"

namespace games {

class SlowLink final : public platform::Network {
public:
    /// Each piece is held back by up to `max_delay` frames, each way.
    SlowLink(std::uint64_t seed, int max_delay);
    ~SlowLink() override;

    void step();

    std::string resolve(const std::string& host) override { return tcp_->resolve(host); }
    std::unique_ptr<platform::Socket> connect(
        const std::string& address, std::uint16_t port,
        std::optional<std::chrono::milliseconds> timeout) override;

private:
    class Pipe;
    struct Line;
    class End;

    std::unique_ptr<platform::Network> tcp_ = platform::make_tcp_network();
    support::ManualClock clock_;
    platform::Random random_;
    int max_delay_;
    /// A line outlives its socket, until what was sent on it has arrived.
    std::list<Line> lines_;
};

}  // namespace games
