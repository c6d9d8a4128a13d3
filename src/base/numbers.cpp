#include "base/numbers.h"

#include <charconv>

#include <fmt/core.h>

#include "base/text.h"

namespace base {

double wrap(double number, double period) {
    if (number >= 0 && number < period) return number;
    double rest = std::fmod(number, period);
    if (rest < 0) rest += period;
    // Adding the period to a tiny negative rest rounds up to the period itself.
    return rest < period ? rest : 0;
}

std::string number_to_text(double number) {
    if (number == 0) return "0";
    return number == std::floor(number) ? fmt::format("{:.0f}", number)
                                        : fmt::format("{:.2f}", number);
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
