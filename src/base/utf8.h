// Texts are UTF-8, and positions in them count characters from 0. A byte that belongs to no valid
// sequence counts as one character and reads as U+FFFD, so any bytes are safe here.
#pragma once

#include <string>
#include <string_view>

namespace base::utf8 {

inline constexpr char32_t replacement = U'\uFFFD';

/// Takes the first character off a text that is not empty.
char32_t pop_front(std::string_view& text);
/// Removes the last character, if there is one.
void pop_back(std::string& text);
void append(std::string& text, char32_t character);

std::size_t length(std::string_view text);

/// The byte at which the character at `position` starts; the text's size beyond its end.
std::size_t offset(std::string_view text, std::size_t position);
/// At most `count` characters from `position` on.
std::string_view substr(std::string_view text, std::size_t position,
                        std::size_t count = std::string_view::npos);

}  // namespace base::utf8
