/*
 * Blends colours channel by channel and converts them to hue, saturation and value and back. Both
 * conversions treat the hue as a circle of six parts, scaled to 255.
 */
#include "base/colour.h"

#include <algorithm>

namespace base {

Colour mix(Colour from, Colour to, double amount) {
    const auto channel = [amount](double a, double b) {
        return nearest<std::uint8_t>(a * (1 - amount) + b * amount);
    };
    return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)};
}

Hsv to_hsv(Colour colour) {
    const double high = std::max({colour.red, colour.green, colour.blue});
    const double range = high - std::min({colour.red, colour.green, colour.blue});
    // A grey has no hue, and its range would be a divisor below. Black ends here too, so high is
    // above 0 from here on.
    if (range == 0) return {.value = high};

    // Red sits at 0, green at 2 and blue at 4. For (255, 0, 128) this gives about -0.5, which
    // wraps to 5.5, a hue of about 233.7.
    const double sixths = high == colour.red     ? (colour.green - colour.blue) / range
                          : high == colour.green ? (colour.blue - colour.red) / range + 2
                                                 : (colour.red - colour.green) / range + 4;
    return {.hue = wrap(sixths, 6) / 6 * 255, .saturation = range / high * 255, .value = high};
}

Colour from_hsv(Hsv hsv) {
    const double value = std::clamp(hsv.value, 0.0, 255.0);
    const double range = value * std::clamp(hsv.saturation, 0.0, 255.0) / 255;
    // Each channel is the value less a share of the range, and the phase shifts the same curve for
    // each. Hue 85 is 2 sixths: red and blue lose the full range, green nothing.
    const auto channel = [&](double phase) {
        const double sixths = wrap(phase + hsv.hue / 255 * 6, 6);
        return nearest<std::uint8_t>(value -
                                     range * std::clamp(std::min(sixths, 4 - sixths), 0.0, 1.0));
    };
    return {channel(5), channel(3), channel(1)};
}

}  // namespace base
