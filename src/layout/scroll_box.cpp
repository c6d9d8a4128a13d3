/*
 * Scrolls the content of a box, sizes and places the thumb of its bar, and keeps the surface that
 * the content is drawn into. What lasts from step to step is stored in the element itself: the
 * scroll position, the momentum and the drag flags. Each step first applies what earlier input
 * started, then limits the position, and only then reads new input. Dragging the bar takes
 * precedence over dragging the content, and that over gliding.
 */
#include "layout/scroll_box.h"

#include <algorithm>

namespace layout {
namespace {

using enum Property;
using platform::Button;

constexpr double least_thumb_height = 16;
/// In pixels a step.
constexpr double wheel_momentum = 24;
// Decay only brings the momentum close to 0, so this cutoff is what lets the content come to rest.
// A turn of the wheel moves it 24, 21.6, 19.44 and so on, just under 240 pixels in all.
constexpr double least_momentum = 0.01;
constexpr double glide_decay = 0.9;
/// A press that moves no further is a click.
constexpr double drag_threshold = 4;

constexpr Button all_buttons[] = {Button::left, Button::right, Button::middle};

double scroll_range(const Element& box) {
    return box[content_h] - view_height(box);
}

double thumb_height(const Element& box) {
    const double view = view_height(box);
    if (scroll_range(box) < 0) return view;
    // A view of 200 on content of 800 gives a thumb of 50. Content of 10000 would give 4, which is
    // raised to 16, but the thumb never outgrows the view.
    return std::min(view,
                    std::max(least_thumb_height, view / std::max(1.0, box[content_h]) * view));
}

/// Halfway to where the middle of the thumb is under the pointer.
void follow_bar(Element& box, double pointer_y, const platform::Input& input) {
    const double travel = view_height(box) - box[scrollbar_height];
    if (travel > 0) {
        // With that thumb of 50 the travel is 150. A pointer 125 below the top is 100 / 150 along,
        // which aims at 400 of the range of 600, so a scroll of 0 becomes 200 and then 300.
        const double along = (pointer_y - box[y1] - box[scrollbar_height] / 2) / travel;
        box[scroll] = (box[scroll] + along * scroll_range(box)) / 2;
    }
    box[drag_scroll] = std::ranges::any_of(all_buttons, [&](Button b) { return input.held(b); });
}

void follow_drag(Element& box, double pointer_y) {
    // The movement of the last dragged step stays behind as the momentum that `glide` continues
    // with.
    box[momentum] = pointer_y - box[drag_y];
    box[scroll] -= box[momentum];
    box[drag_y] = pointer_y;
}

void glide(Element& box) {
    box[scroll] -= box[momentum];
    const bool at_end = box[scroll] < 0 || box[scroll] > scroll_range(box);
    box[momentum] = at_end ? 0 : box[momentum] * glide_decay;
}

/// What starts here moves the content from the next step on.
void take_input(Element& box, const Pointer& pointer, const platform::Input& input) {
    if (box.is(mouse_hover) && input.wheel() != 0) {
        box[momentum] = wheel_momentum * base::sign(input.wheel());
    }
    if (pointer.over && pointer.position.x >= box[x2] - scroll_bar_width &&
        std::ranges::any_of(all_buttons, [&](Button b) { return input.pressed(b); })) {
        box[drag_scroll] = 1;
    }
    if (pointer.pressed) {
        box[drag_y] = pointer.position.y;
    } else if (!pointer.held) {
        box[drag_canvas] = 0;
    } else if (std::abs(pointer.position.y - box[drag_y]) > drag_threshold) {
        box[drag_canvas] = 1;
    }
}

}  // namespace

double view_height(const Element& box) {
    return std::abs(box.box().height());
}

Rect visible_band(const Element& box) {
    return Rect::at({0, box[scroll]}, {box.box().width() - scroll_bar_width, view_height(box)});
}

Thumb scroll_thumb(const Element& box, double track_height) {
    const double height = thumb_height(box);
    // The stored scroll may date from longer content. If it is 600 and the content shrinks to 300
    // in a view of 200, it counts as 100, and the thumb ends exactly at the foot of the track.
    const double scrolled = std::clamp(box[scroll], 0.0, std::max(0.0, scroll_range(box)));
    const double down = (track_height - height) * scrolled / (box[content_h] - track_height);
    return {std::max(0.0, down), height};
}

bool keep_surface(Element& box, platform::Canvas& canvas) {
    const auto side = [](double length) {
        return std::clamp(base::nearest(length), 0, platform::max_texture_side);
    };
    // The box is drawn with its edges rounded, which can make it a pixel taller.
    const base::Size size{side(std::abs(visible_band(box).width())),
                          side(std::min(box[content_h], view_height(box) + 1))};
    if (box.surface.size() == size && canvas.exists(box.surface)) return true;

    box.surface = canvas.create_surface(size);
    if (!canvas.exists(box.surface)) return false;
    box[content_changed] = 1;
    return true;
}

bool move_content(Element& box, const Pointer& pointer, const platform::Input& input) {
    // Must come first, as `follow_bar` works with this height.
    box[scrollbar_height] = thumb_height(box);
    if (scroll_range(box) < 0) {
        box[scroll] = 0;
        return true;
    }

    bool at_rest = false;
    if (box.is(drag_scroll)) {
        follow_bar(box, pointer.position.y, input);
    } else if (box.is(drag_canvas)) {
        follow_drag(box, pointer.position.y);
    } else if (std::abs(box[momentum]) > least_momentum) {
        glide(box);
    } else {
        at_rest = true;
    }
    box[scroll] = std::max(0.0, std::min(box[scroll], scroll_range(box)));
    take_input(box, pointer, input);
    return at_rest;
}

}  // namespace layout
