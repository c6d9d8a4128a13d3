// An opaque colour. As a number, on the wire and in markup, red is the low byte and blue the high.
#pragma once

#include <cstdint>

#include "base/numbers.h"

namespace base {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    /// From the low 24 bits of its number.
    static constexpr Colour from_number(double number) {
        const auto bits = truncate<std::int64_t>(number);
        return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                static_cast<std::uint8_t>(bits >> 16)};
    }
    /// From 0xRRGGBB, the way colours are usually written.
    static constexpr Colour from_rgb(std::uint32_t rgb) {
        const Colour swapped = from_number(rgb);
        return {swapped.blue, swapped.green, swapped.red};
    }

    constexpr int number() const { return red | green << 8 | blue << 16; }

    friend constexpr bool operator==(Colour, Colour) = default;
};

inline constexpr Colour black{0, 0, 0};
inline constexpr Colour grey{128, 128, 128};
inline constexpr Colour white{255, 255, 255};
inline constexpr Colour red{255, 0, 0};
inline constexpr Colour yellow{255, 255, 0};
inline constexpr Colour magenta{255, 0, 255};

/// Each channel as from × (1 − amount) + to × amount, rounded and kept within 0 to 255.
Colour mix(Colour from, Colour to, double amount);

/// Hue, saturation and value, each on a scale of 0 to 255.
struct Hsv {
    double hue = 0;
    double saturation = 0;
    double value = 0;
};

Hsv to_hsv(Colour colour);
/// The hue wraps; saturation and value are kept within their scale.
Colour from_hsv(Hsv hsv);

}  // namespace base
