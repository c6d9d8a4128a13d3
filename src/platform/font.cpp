/*
 * Reads characters and breaks text into lines. `pop_line` finds the breaks through `pop_character`
 * but returns the text undecoded, and `measure` calls it until `rest` is reset.
 */
#include "platform/font.h"

#include "base/utf8.h"

namespace platform {

char32_t pop_character(std::string_view& text) {
    if (text.starts_with("\\#")) {
        text.remove_prefix(2);
        return '#';
    }
    const char32_t character = base::utf8::pop_front(text);
    return character == '#' ? '\n' : character;
}

Line Font::pop_line(std::optional<std::string_view>& rest, TextFlow flow) {
    const std::string_view text = *rest;
    const auto up_to = [text](std::string_view unread) {
        return text.substr(0, text.size() - unread.size());
    };

    double width = 0;
    // The line as it stood before the blank. With advances of 10 and a wrap width of 35, "ab cd"
    // overflows at "c", gives "ab" with width 20 and leaves "cd".
    std::optional<Line> at_last_blank;
    for (std::string_view unread = text; !unread.empty();) {
        const Line so_far{up_to(unread), width};
        const char32_t character = pop_character(unread);
        if (character == '\n') {
            rest = unread;
            return so_far;
        }
        width += advance(character);
        if (character == ' ') {
            at_last_blank = so_far;
        } else if (flow.wrap_width > 0 && width > flow.wrap_width) {
            if (at_last_blank) {
                rest = text.substr(at_last_blank->text.size() + 1);
                return *at_last_blank;
            }
            // A line takes at least one character, however narrow the wrap width, or `rest` would
            // never shrink.
            if (flow.split_words && !so_far.text.empty()) {
                rest = text.substr(so_far.text.size());
                return so_far;
            }
        }
    }
    rest.reset();
    return {text, width};
}

Vec2 Font::measure(std::string_view text, TextFlow flow) {
    if (text.empty()) return {};
    double width = 0;
    // Starts at -1 because three lines have only two breaks between them.
    double breaks = -1;
    for (std::optional rest = text; rest; ++breaks) {
        width = std::max(width, pop_line(rest, flow).width);
    }
    return {width, breaks * line_spacing(flow) + line_height()};
}

}  // namespace platform
