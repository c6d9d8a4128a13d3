// Plain operations on byte strings. Case is that of ASCII: other characters stay as they are.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace base {

std::string to_lower(std::string_view text);
std::string to_upper(std::string_view text);
bool equal_ignoring_case(std::string_view a, std::string_view b);

/// Without the blanks, tabs and line ends around it.
std::string_view trim(std::string_view text);

std::string replace_all(std::string_view text, std::string_view what, std::string_view with);

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>{}(text);
    }
};

/// A map whose `find` and `contains` take a string view without allocating.
template <class T>
using TextMap = std::unordered_map<std::string, T, TextHash, std::equal_to<>>;

}  // namespace base
