/*
 * Edits the text held in a box element and keeps its selection as two caret positions, counted in
 * characters from 1 to one past the last. Typing and both erasing keys go through
 * replace_selection(), which cuts out the selected characters, inserts the new ones and puts the
 * caret behind them. select() clamps whatever it is given, so callers may pass a position one step
 * outside the text.
 */
#include "layout/text_editor.h"

#include <algorithm>

#include "base/utf8.h"

namespace layout {

using enum Property;

TextEditor::TextEditor(Element& box) : box_(box) {
    select(first(), second());
}

void TextEditor::type(std::string typed) {
    const bool refuses_blanks = !box_.is(allow_spaces) && !box_.is(password);
    if (refuses_blanks) std::erase(typed, ' ');
    // It would start a new line; a password shows only stars.
    if (!box_.is(password)) std::erase(typed, '#');
    if (typed.empty()) return;

    replace_selection(typed);
    if (refuses_blanks) std::erase(box_.text, ' ');
    // The cut is taken from the end of the whole text, not from what was typed: with a limit of 5,
    // an x typed before abcde leaves xabcd.
    box_.text.resize(
        base::utf8::offset(box_.text, base::truncate<std::size_t>(box_[length_limit])));
    select(first(), first());
    box_[content_changed] = 1;
}

void TextEditor::backspace(bool held) {
    const bool acting = acts(held, rp_backspace, rp_backspace_count);
    if (held) erase(acting, -1);
}

void TextEditor::del(bool held) {
    const bool acting = acts(held, rp_delete, rp_delete_count);
    if (held) erase(acting, 1);
}

void TextEditor::left(bool held, bool selecting) {
    if (!acts(held, rp_left, rp_left_count)) return;
    select(first() - 1, second());
    if (!selecting) select(first(), first());
}

void TextEditor::right(bool held, bool selecting) {
    if (!acts(held, rp_right, rp_right_count)) return;
    select(first(), second() + 1);
    if (!selecting) select(second(), second());
}

void TextEditor::point_at(int position, bool selecting) {
    select(selecting ? first() : position, position);
}

void TextEditor::order_selection() {
    if (second() < first()) select(second(), first());
}

int TextEditor::end() const {
    return static_cast<int>(base::utf8::length(box_.text)) + 1;
}

void TextEditor::select(int from, int to) {
    const int last = end();
    box_[select1] = std::clamp(from, 1, last);
    box_[select2] = std::clamp(to, 1, last);
}

bool TextEditor::acts(bool held, Property frames_held, Property frames_to_repeat) {
    const double so_far = box_[frames_held];
    box_[frames_held] = held ? so_far + 1 : 0;
    if (!held) return false;
    if (so_far == 0) return true;
    // With rp_speed 30, rp_speed2 3 and the repeat count at 0, a held key acts on call 1, then on
    // calls 34, 37 and so on.
    if (so_far <= box_[rp_speed] || ++box_[frames_to_repeat] < box_[rp_speed2]) return false;
    box_[frames_to_repeat] = 0;
    return true;
}

void TextEditor::erase(bool acting, int side) {
    if (acting) {
        // Backspace at caret 3 selects 3 to 2, which replace_selection() puts in order; at caret 1
        // the clamp leaves nothing selected.
        if (first() == second()) select(first(), first() + side);
        replace_selection("");
    }
    select(first(), first());
    box_[content_changed] = 1;
}

void TextEditor::replace_selection(std::string_view with) {
    if (!text_before_) text_before_ = box_.text;
    order_selection();
    const std::size_t from = base::utf8::offset(box_.text, first() - 1);
    box_.text.replace(from, base::utf8::offset(box_.text, second() - 1) - from, with);
    const int caret = first() + static_cast<int>(base::utf8::length(with));
    select(caret, caret);
}

}  // namespace layout
