/*
 * Turns markup text into values and constant tables. `wle_parse_valuelist` splits a section at
 * colons and semicolons that stand outside quotes, and hands each value's text to
 * `wle_parse_value`. That picks a reader by the first character, then tries the keywords, then a
 * decimal number.
 */
#include "layout/markup/values.h"

#include "base/numbers.h"
#include "base/utf8.h"
#include "layout/property.h"
#include "platform/ids.h"

namespace layout {
namespace {

using platform::to_number;

constexpr std::pair<std::string_view, int> keywords[] = {
    {"true", 1},
    {"false", 0},
    {"min", size_min},
    {"max", size_max},
    {"preferred", size_preferred},
    {"top", 0},
    {"bottom", 1},
    {"stretch", to_number(SpriteFill::stretch)},
    {"crop-center", to_number(SpriteFill::crop_centre)},
    {"crop", to_number(SpriteFill::crop)},
    {"scale", to_number(SpriteFill::scale)},
    {"sin", to_number(Easing::sine)},
    {"ease", to_number(Easing::ease)},
    {"shake", to_number(Easing::shake)},
};

bool is_quote(char c) {
    return c == '\'' || c == '"';
}

// Shifts by one digit at a time, so "1F" gives 1 * 16 + 15 = 31. One character that is no digit
// makes the whole number 0, as does an empty text.
double read_hexadecimal(std::string_view text) {
    constexpr std::string_view digits = "0123456789abcdef";
    double number = 0;
    for (const char c : base::to_lower(text)) {
        const std::size_t digit = digits.find(c);
        if (digit == std::string_view::npos) return 0;
        number = number * 16 + static_cast<double>(digit);
    }
    return number;
}

std::string read_quoted(std::string_view text) {
    std::string inside(text.substr(1));
    base::utf8::pop_back(inside);
    return inside;
}

// `name` still has its "@", which is part of the key: the list reader stores names as they are
// written.
base::Value read_constant(std::string_view name, const Constants* constants) {
    if (!constants) throw MarkupError("Cannot use constants here: ", name);
    const auto found = constants->find(name);
    if (found == constants->end()) throw MarkupError("Constant does not exist: ", name);
    return found->second;
}

// `rest` starts at the refused character, so it must not be empty.
[[noreturn]] void refuse_first_of(std::string_view rest) {
    throw MarkupError("OXWML: Unexpected token '", rest.front(), "' near ",
                      base::utf8::substr(rest, 0, 100));
}

}  // namespace

// The quote is tested before the keywords, so a quoted "true" stays a text and does not become 1.
base::Value wle_parse_value(std::string_view text, const Constants* constants) {
    if (text.starts_with('$')) return read_hexadecimal(text.substr(1));
    if (!text.empty() && is_quote(text.front())) return read_quoted(text);
    if (text.starts_with('@')) return read_constant(text, constants);
    for (const auto& [keyword, value] : keywords) {
        if (text == keyword) return value;
    }
    return base::text_to_number(text).value_or(0);
}

Constants wle_parse_valuelist(std::string_view text, const Constants* constants) {
    Constants defined;
    std::string name;
    std::string value;
    bool in_value = false;
    char open_quote = 0;
    for (; !text.empty(); text.remove_prefix(1)) {
        const char c = text.front();
        // This test comes first so that colons, semicolons and line breaks inside quotes belong to
        // the value. Only the kind of quote that opened the text closes it.
        if (open_quote) {
            value += c;
            if (c == open_quote) open_quote = 0;
        } else if (c == ':') {
            if (in_value) refuse_first_of(text);
            in_value = true;
        } else if (c == ';') {
            // A repeated name keeps its first value, but the later one is still parsed and can
            // throw.
            defined.try_emplace(name, wle_parse_value(value, constants));
            name.clear();
            value.clear();
            in_value = false;
        } else if (is_quote(c)) {
            if (!in_value) refuse_first_of(text);
            // The quotes stay in the value, as `wle_parse_value` knows a text by them.
            value += c;
            open_quote = c;
        } else if (c != '\r' && c != '\n' && c != '\t') {
            (in_value ? value : name) += c;
        }
    }
    return defined;
}

}  // namespace layout
