#pragma once

#include <cstdint>

#include "platform/devices.h"

namespace platform {

/// Uniform chance. The same seed and clock give the same run on every machine.
class Random {
public:
    Random(std::uint64_t seed, const Clock& clock) : state_(seed), clock_(clock) {}

    /// In [0, limit).
    double real(double limit = 1);
    /// In [low, high).
    double real(double low, double high) { return low + real(high - low); }
    /// From low to high, both included.
    int integer(int low, int high);

    /// Stirs the time into the generator.
    void reseed();

private:
    std::uint64_t next();

    std::uint64_t state_;
    const Clock& clock_;
};

}  // namespace platform
