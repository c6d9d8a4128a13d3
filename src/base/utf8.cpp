/*
 * Walks UTF-8 text character by character. `pop_front` alone decides how many bytes a character
 * takes, and the counting functions are built on it, so they agree on broken bytes too. Each walk
 * starts at the front, so its cost grows with the distance.
 */
#include "base/utf8.h"

#include <iterator>

#include <utf8.h>

namespace base::utf8 {

char32_t pop_front(std::string_view& text) {
    const auto first = static_cast<unsigned char>(text.front());
    if (first < 0x80) {
        text.remove_prefix(1);
        return first;
    }
    // No character is longer than four bytes. A later one cut off by this window does no harm,
    // since only an error at the very start counts.
    const std::string_view head = text.substr(0, 4);
    const auto* next = head.begin();
    if (::utf8::find_invalid(head.begin(), head.end()) == next) {
        text.remove_prefix(1);
        return replacement;
    }
    const char32_t character = ::utf8::unchecked::next(next);
    text.remove_prefix(next - head.begin());
    return character;
}

void pop_back(std::string& text) {
    if (!text.empty()) text.resize(offset(text, length(text) - 1));
}

void append(std::string& text, char32_t character) {
    // Surrogates and values above 0x10FFFF have no UTF-8 form, and the unchecked append would not
    // notice.
    const bool encodable = character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
    ::utf8::unchecked::append(encodable ? character : replacement, std::back_inserter(text));
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) pop_front(text);
    return count;
}

std::size_t offset(std::string_view text, std::size_t position) {
    std::string_view rest = text;
    for (; position > 0 && !rest.empty(); --position) pop_front(rest);
    return text.size() - rest.size();
}

std::string_view substr(std::string_view text, std::size_t position, std::size_t count) {
    text.remove_prefix(offset(text, position));
    return text.substr(0, offset(text, count));
}

}  // namespace base::utf8
