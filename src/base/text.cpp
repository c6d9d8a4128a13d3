/*
 * Changes case, compares, trims and replaces in byte strings, independent of the locale. The case
 * operations share two ASCII mappings, while `trim` returns a view into its argument and so must
 * not outlive it.
 */
#include "base/text.h"

#include <algorithm>

namespace base {
namespace {

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string mapped(std::string_view text, char (*map)(char)) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), map);
    return result;
}

}  // namespace

std::string to_lower(std::string_view text) {
    return mapped(text, lower);
}

std::string to_upper(std::string_view text) {
    return mapped(text, upper);
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, lower, lower);
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    // Without this, a text of blanks alone would reach `substr` with a start beyond its end, which
    // throws.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string replace_all(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    // An empty `what` is found everywhere and removes nothing, so the loop would never end.
    // Inserted text is not searched again: replacing "aa" by "a" in "aaa" gives "aa".
    for (auto at = text.find(what); !what.empty() && at != std::string_view::npos;
         at = text.find(what)) {
        result.append(text.substr(0, at)).append(with);
        text.remove_prefix(at + what.size());
    }
    return result.append(text);
}

}  // namespace base
