#include "layout/stepper.h"

#include <algorithm>

#include "layout/decoration.h"
#include "layout/scroll_box.h"

namespace layout {
namespace {

using enum Property;
using platform::Button;

/// In degrees a step.
constexpr double spinner_speed = 5;

/// Unlike `Rect::contains`, with all four edges.
bool covers(const Rect& box, Vec2 point) {
    return point.x >= box.left && point.x <= box.right && point.y >= box.top &&
           point.y <= box.bottom;
}

/// Outside the box the pointer is kept off the content, of which a row may be partly hidden there.
Vec2 in_content(const Element& box, const Pointer& pointer) {
    Vec2 position = pointer.position - box.box().top_left() + Vec2{0, box[scroll]};
    if (!pointer.over) position.x = -std::numeric_limits<double>::infinity();
    return position;
}

}  // namespace

bool Stepper::step_window(ElementId root, Vec2 pointer) {
    return elements_.is_node(root) && step_tree(root, pointer, 0);
}

bool Stepper::step_tree(ElementId root, Vec2 pointer, int depth) {
    const auto entries = elements_.subtree(root);
    const auto is_moving = [&](SubtreeEntry entry) {
        return tweens_.is_moving(elements_[entry.id]);
    };
    bool needs_layout =
        elements_[root].is(content_changed) || std::ranges::any_of(entries, is_moving);
    // A text keeps the flag until it has been measured.
    if (!elements_[root].shows_text()) elements_[root][content_changed] = 0;

    for (std::size_t i = 0; i < entries.size();) {
        const auto [id, skip] = entries[i];
        const Element& element = elements_[id];
        if (element.is_tweening()) tweens_.advance(id, needs_layout);
        // The content of a scroll box is not in room coordinates.
        const bool culled = depth == 0 && is_outside_room(element.box(), runtime_.rooms);
        if (!culled) step_element(id, test_pointer(id, pointer), depth);
        i = culled || element.kind() == Kind::scrollbox ? skip : i + 1;
    }
    return needs_layout;
}

Pointer Stepper::test_pointer(ElementId id, Vec2 position) {
    Element& element = elements_[id];
    Pointer pointer{.position = position, .over = covers(element.box(), position)};
    if (pointer.over != element.is(mouse_hover)) {
        events_.wle_register_event(
            id, pointer.over ? EventName::mouse_hover : EventName::mouse_unhover);
        element[mouse_hover] = pointer.over;
        tweens_.wle_perform(id, pointer.over ? State::on_hover : State::on_unhover, Reach::element);
    }
    if (!pointer.over) return pointer;

    if (runtime_.input.pressed(Button::left)) {
        pointer.pressed = true;
        events_.wle_register_event(id, EventName::mouse_press);
    } else if (runtime_.input.held(Button::left)) {
        pointer.held = true;
    } else if (runtime_.input.released(Button::left)) {
        events_.wle_register_event(id, EventName::mouse_release);
    }
    return pointer;
}

void Stepper::step_element(ElementId id, const Pointer& pointer, int depth) {
    switch (elements_[id].kind()) {
        case Kind::textbox: text_boxes_.step(id, pointer); break;
        case Kind::scrollbox: step_scroll_box(id, pointer, depth + 1); break;
        case Kind::spinner: elements_[id][animation] += spinner_speed; break;
        default: break;
    }
}

void Stepper::step_scroll_box(ElementId id, const Pointer& pointer, int depth) {
    Element& box = elements_[id];
    platform::Canvas& canvas = runtime_.canvas;
    if (depth > max_scroll_box_depth || !keep_surface(box, canvas)) return;
    const bool at_rest = move_content(box, pointer, runtime_.input);
    const Rect band = visible_band(box);
    if (band.empty()) return;

    const auto redirection = canvas.draw_into(box.surface, {0, std::round(band.top)});
    draw_content_backdrop(box, canvas);
    for (const ElementId child : elements_.children(id)) {
        if (elements_[child][y2] < band.top || elements_[child][y1] > band.bottom) continue;
        if (at_rest) step_tree(child, in_content(box, pointer), depth);
        painter_.draw_tree(child, Cull::nothing);
    }
}

}  // namespace layout
