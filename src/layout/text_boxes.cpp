/*
 * Runs the focused text box for a step: typed text first, then the editing keys, the passing of
 * the focus, and the mouse. Other boxes only wait for a press that gives them the focus. The focus
 * is a single id shared by all boxes, so a box that receives it can still have its turn in the
 * same walk. Typed text is therefore taken out of the input when it is used.
 */
#include "layout/text_boxes.h"

#include <utility>

#include "base/utf8.h"
#include "layout/text_editor.h"

namespace layout {
namespace {

using platform::Button;
using platform::Key;

/// The chain may be a ring of hidden boxes.
constexpr int max_chain_links = 100;

/// Each step closes a tenth of the way to a place this far below the room's top.
constexpr double focus_headroom = 40;
constexpr double focus_shift_rate = 0.1;

/// A binary search for a gap between characters that is near `pointer_x`.
int position_under(const Element& box, double pointer_x, platform::Canvas& canvas) {
    constexpr double near_enough = 5;
    const std::string shown = shown_text(box);
    const double aim = pointer_x - (box.box().centre().x - canvas.text_size(shown).x / 2);
    int low = 0;
    // One more than the length, so that the caret can also go behind the last character. With five
    // characters of 10 pixels, an aim of 32 tries 3, finds a width of 30 and returns 4. An aim far
    // to the left ends at 1, one far to the right at 6.
    int high = static_cast<int>(base::utf8::length(shown)) + 1;
    while (high - low > 1) {
        const int guess = (low + high) / 2;
        const double width = canvas.text_size(base::utf8::substr(shown, 0, guess)).x;
        if (std::abs(width - aim) <= near_enough) return guess + 1;
        (width < aim ? low : high) = guess;
    }
    return low + 1;
}

}  // namespace

std::string shown_text(const Element& box) {
    // Counts characters and not bytes, so a position among the stars is the same position in the
    // text.
    return box.is(Property::password) ? std::string(base::utf8::length(box.text), '*') : box.text;
}

void TextBoxes::wle_focus(ElementId id) {
    focus_item = elements_.is_node(id) ? id : ElementId::none;
    if (kb_when_tb && show_keyboard) show_keyboard();
}

void TextBoxes::wle_textbox_select_all(ElementId id) {
    if (!elements_.is_node(id)) return;
    wle_focus(id);
    TextEditor(elements_[id]).select_all();
}

void TextBoxes::step(ElementId id, const Pointer& pointer) {
    if (id != focus_item) {
        if (pointer.pressed) wle_focus(id);
        return;
    }

    Element& box = elements_[id];
    if (box[Property::y1] < 0 && on_focus_above_room) {
        // A box at -60 passes on (-60 - 40) * 0.1 = -10.
        on_focus_above_room((box[Property::y1] - focus_headroom) * focus_shift_rate);
    }
    // `position_under` measures the text without naming a font, so the pen must have the box's
    // font by then.
    canvas_.pen.font = fonts_.font_of(box);

    TextEditor editor(box);
    editor.type(std::exchange(input_.typed_text, {}));
    // The flag is taken first, since a held Backspace on the left of `||` would leave it set for a
    // later step.
    editor.backspace(std::exchange(tb_simulate_back, false) || input_.held(Key::backspace));
    editor.del(input_.held(Key::del));
    editor.left(input_.held(Key::left), input_.held(Key::shift));
    editor.right(input_.held(Key::right), input_.held(Key::shift));
    pass_focus(id);
    if (pointer.pressed || pointer.held) {
        editor.point_at(position_under(box, pointer.position.x, canvas_), pointer.held);
    }
    if (input_.released(Button::left) || input_.released(Key::shift)) editor.order_selection();

    if (editor.has_changed_text()) events_.wle_register_event(id, EventName::keypress);
}

void TextBoxes::pass_focus(ElementId id) {
    const bool tab_down = input_.physically_held(Key::tab);
    const bool fresh_tab = !std::exchange(tab_pressed_, tab_down) && tab_down;
    if (!fresh_tab && !input_.pressed(Key::enter)) return;

    if (const ElementId next = next_visible(id); next != ElementId::none) {
        focus_item = next;
    } else {
        events_.wle_register_event(id, EventName::submit);
    }
    // Tab has followed `next_enter` like Enter up to here, and a valid `next_tab` then overrides
    // that choice.
    if (const ElementId next = linked(id, Property::next_tab);
        fresh_tab && next != ElementId::none) {
        focus_item = next;
    }
}

ElementId TextBoxes::linked(ElementId id, Property next) const {
    const ElementId target = elements_[id].link(next);
    return elements_.is_node(target) ? target : ElementId::none;
}

ElementId TextBoxes::next_visible(ElementId id) const {
    for (int links = 0; links < max_chain_links; ++links) {
        id = linked(id, Property::next_enter);
        if (id == ElementId::none || elements_[id][Property::alpha] > 0) break;
    }
    return id;
}

}  // namespace layout
