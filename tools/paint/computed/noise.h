// Irregularity that is the same on every machine.
#pragma once

#include <cstdint>

namespace paint {

/// From -1 to 1, and unrelated to that of any other three numbers.
constexpr double noise(int x, int y, int seed) {
    auto bits = static_cast<std::uint32_t>(x) * 374761393U +
                static_cast<std::uint32_t>(y) * 668265263U +
                static_cast<std::uint32_t>(seed) * 2246822519U;
    bits = (bits ^ (bits >> 13)) * 1274126177U;
    return (bits >> 16) / 32767.5 - 1;
}

}  // namespace paint
