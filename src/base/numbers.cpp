#include "base/numbers.h"

#include <array>
#include <charconv>
#include <cstdint>

#include <fmt/core.h>

#include "base/text.h"

namespace base {
namespace {

/// 2^53: below it every whole double is exact, and far inside what an `int64_t` holds.
constexpr double whole_limit = 9007199254740992.0;

}  // namespace

double wrap(double number, double period) {
    if (number >= 0 && number < period) return number;
    double rest = std::fmod(number, period);
    if (rest < 0) rest += period;
    // Adding the period to a tiny negative rest rounds up to the period itself.
    return rest < period ? rest : 0;
}

std::string number_to_text(double number) {
    if (number == 0) return "0";
    if (number != std::floor(number)) return fmt::format("{:.2f}", number);
    // A whole number that a 64-bit integer holds exactly reads the same as an integer, and the
    // HUD's counts are written in every frame.
    if (std::abs(number) < whole_limit) {
        std::array<char, 24> digits{};
        const auto end =
            std::to_chars(digits.begin(), digits.end(), static_cast<std::int64_t>(number)).ptr;
        return {digits.begin(), end};
    }
    return fmt::format("{:.0f}", number);
}

std::optional<double> text_to_number(std::string_view text) {
    text = trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    const char* const start = text.data();
    const char* const end = start + text.size();
    double number = 0;
    const auto [stop, error] = std::from_chars(start, end, number);
    if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace base
