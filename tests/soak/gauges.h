// The figures that must level off. Each is read once a second; play makes them swing, so stretches
// of the run are compared by their medians.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "games/party.h"

namespace soak {

class Gauges {
public:
    static constexpr std::size_t count = 6;

    /// Takes all its memory now, so as not to measure itself.
    explicit Gauges(int readings);

    void read(std::span<games::Member* const> games, const service::Census& service);

    static std::string heading();
    /// The median and the peak of each since the last call.
    std::string row();
    /// Those that are higher in the last quarter of the run than the second quarter allows.
    std::vector<std::string> still_growing() const;

private:
    using Reading = std::array<std::size_t, count>;

    std::vector<Reading> readings_;
    std::size_t reported_ = 0;
};

}  // namespace soak
