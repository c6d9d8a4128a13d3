// Numbers in the game are 64-bit reals, many of them from a peer or a save. These are the
// conversions that stay defined whatever they are given.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace base {

/// A number used as a condition holds only above one half, so -1 is false.
constexpr bool is_true(double number) {
    return number > 0.5;
}

/// Drops the fraction, stopping at the ends of the type's range; NaN gives 0.
template <std::integral Int = int>
constexpr Int truncate(double number) {
    using Limits = std::numeric_limits<Int>;
    if (number >= static_cast<double>(Limits::max())) return Limits::max();
    if (number > static_cast<double>(Limits::min())) return static_cast<Int>(number);
    return number < 0 ? Limits::min() : 0;
}

/// The nearest whole number, halves away from zero, within the type's range; NaN gives 0.
template <std::integral Int = int>
Int nearest(double number) {
    return truncate<Int>(std::round(number));
}

inline double finite_or(double number, double fallback) {
    return std::isfinite(number) ? number : fallback;
}

constexpr int sign(double number) {
    return (number > 0) - (number < 0);
}

/// Brings a number into [0, period); one that is not finite gives 0.
double wrap(double number, double period);

/// A whole number without decimals, any other with two: "12", "2.50".
std::string number_to_text(double number);

/// The finite decimal number that is the whole of the text, blanks around it aside.
std::optional<double> text_to_number(std::string_view text);

}  // namespace base
