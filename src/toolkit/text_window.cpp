/*
 * Finds which part of a text box's text fits its width, and edits the text and moves the caret by
 * key. The whole text and the caret, counted in characters, live in the box; the window's start is
 * not stored but found by searching the whole text for the visible piece. `edit` passes a held key
 * to `act`, and a change of the text ends in `show`, which cuts the new piece and writes it back
 * to the box.
 */
#include "toolkit/text_window.h"

#include <ranges>
#include <utility>

#include "base/utf8.h"

namespace toolkit {

namespace utf8 = base::utf8;
using platform::Key;

TextWindow::TextWindow(TextBox& box, Painter& paint, double width)
    : box_(box), paint_(paint), width_(width) {
    if (box.ui_alias_text.empty()) box.ui_alias_text = box.ui_text;
    // Cut even when just made whole, or a box too narrow for one character shows the whole text
    // for a frame after each edit.
    text_ = cut_to_fit(box.ui_alias_text, Keep::front);
}

std::size_t TextWindow::length() const {
    return utf8::length(text_);
}

std::size_t TextWindow::position_at(double offset) const {
    // Treats the visible characters as equally wide: 27 into a piece 60 wide with 6 characters
    // gives 2.7, so 3 past the start. An empty piece has no width, and the fraction is then 0.
    const double fraction = std::min(base::finite_or(offset / width_of(text_), 0), 1.0);
    return base::truncate<std::size_t>(start() + std::round(fraction * length()));
}

double TextWindow::caret_offset() const {
    const std::size_t caret = box_.ui_beam_position;
    return width_of(utf8::substr(text_, 0, caret - std::min(caret, start())));
}

void TextWindow::edit(platform::Input& input) {
    if (input.any_key_held() && act(input)) {
        input.typed_text.clear();
        input.clear();
    }
}

std::size_t TextWindow::start() const {
    return utf8::length(std::string_view(box_.ui_text).substr(0, start_byte()));
}

std::size_t TextWindow::start_byte() const {
    const std::size_t found = box_.ui_text.find(text_);
    return found == std::string::npos ? 0 : found;
}

double TextWindow::width_of(std::string_view piece) const {
    paint_.select_font(box_.ui_font);
    return paint_.measure(platform::escape_text(piece)).x;
}

std::string_view TextWindow::cut_to_fit(std::string_view piece, Keep keep) const {
    if (width_of(piece) <= width_) return piece;

    const std::size_t count = utf8::length(piece);
    const auto without = [&](std::size_t dropped) {
        return utf8::substr(piece, keep == Keep::back ? dropped : 0, count - dropped);
    };
    const auto too_wide = [&](std::size_t dropped) { return width_of(without(dropped)) > width_; };
    const auto cuts = std::views::iota(std::size_t{0}, count);
    // Searches by halves for the fewest characters to drop, which relies on a piece getting no
    // wider as more go. With characters 10 wide and a width of 72, ten are cut to seven; if not
    // even one fits, nothing is left.
    return without(std::ranges::partition_point(cuts, too_wide) - cuts.begin());
}

void TextWindow::show(std::string_view piece, Keep keep) {
    box_.ui_alias_text = text_ = cut_to_fit(piece, keep);
}

void TextWindow::refit() {
    // After an edit inside it the old piece may no longer be found; its start then counts as 0 and
    // the whole text is cut again.
    show(std::string_view(box_.ui_text).substr(start_byte()),
         box_.ui_beam_position > length() ? Keep::back : Keep::front);
}

bool TextWindow::act(const platform::Input& input) {
    std::size_t& caret = box_.ui_beam_position;
    if (input.last_key == Key::left && !box_.ui_password) return move_left();
    if (input.last_key == Key::right && !box_.ui_password) return move_right();
    if (input.last_key == Key::backspace || input.typed_text == "\b") {
        if (caret == 0 || !erase(caret - 1)) return false;
        --caret;
        return true;
    }
    return input.last_key == Key::del ? erase(caret) : type(input);
}

bool TextWindow::move_left() {
    std::size_t& caret = box_.ui_beam_position;
    if (caret == 0) return false;
    // With start 4 and caret 4 the new piece starts at 3. It is offered one character more than
    // was visible, and what does not fit is cut off its end.
    if (caret <= start()) show(utf8::substr(box_.ui_text, caret - 1, length() + 1), Keep::front);
    --caret;
    return true;
}

bool TextWindow::move_right() {
    std::size_t& caret = box_.ui_beam_position;
    if (caret >= utf8::length(box_.ui_text)) return false;
    // The piece ends with the character that the caret is about to pass, and is cut from the left
    // until it fits.
    if (caret >= start() + length()) show(utf8::substr(box_.ui_text, 0, caret + 1), Keep::back);
    ++caret;
    return true;
}

bool TextWindow::erase(std::size_t position) {
    std::string& whole = box_.ui_text;
    const std::size_t bytes = utf8::substr(whole, position, 1).size();
    if (bytes == 0) return false;
    whole.erase(utf8::offset(whole, position), bytes);
    refit();
    return true;
}

bool TextWindow::type(const platform::Input& input) {
    std::string& whole = box_.ui_text;
    const int limit = box_.ui_maxchar;
    // Compared by value, as a plain comparison would turn a negative limit into a huge one.
    if (limit != unlimited && std::cmp_greater_equal(utf8::length(whole), limit)) return false;

    const std::string& typed = input.typed_text;
    if (box_.accepts(static_cast<char32_t>(input.last_key)) ||
        (!typed.empty() && box_.accepts(static_cast<unsigned char>(typed.front())))) {
        whole.insert(utf8::offset(whole, box_.ui_beam_position), typed);
        box_.ui_beam_position += utf8::length(typed);
    }
    refit();
    // Also for a character that the box refuses, so `edit` clears the input then too.
    return true;
}

}  // namespace toolkit
