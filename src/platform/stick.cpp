/*
 * Turns touches into a stick reading: advance lets go of a finger or takes one and works out the
 * deflection, which draw uses to place the knob.
 */
#include "platform/stick.h"

namespace platform {

void Stick::advance(const Input& input) {
    // A finger that lifted and came down again while the stick was not advanced is a new one.
    if (pointer_ &&
        (!input.held(Button::left, *pointer_) || input.pressed(Button::left, *pointer_))) {
        pointer_.reset();
    }
    for (int pointer = 0; !pointer_ && pointer < Input::max_pointers; ++pointer) {
        if (input.pressed(Button::left, pointer) &&
            distance(input.overlay_pointer(pointer), setup_.centre) < setup_.radius) {
            pointer_ = pointer;
        }
    }

    deflection_ = {};
    if (!pointer_) return;
    const Vec2 offset = input.overlay_pointer(*pointer_) - setup_.centre;
    // Inside the circle this divides by the radius, beyond it by the length: at radius 50, 30
    // pixels give 0.6 and 200 give 1.
    deflection_ = offset / std::max(length(offset), setup_.radius);
    if (offset != Vec2{}) direction_ = direction_of(offset);
}

void Stick::draw(Canvas& canvas) const {
    const SpriteStyle style{.scale = {setup_.art_scale, setup_.art_scale}};
    canvas.draw_sprite(setup_.base, 0, setup_.centre, style);
    canvas.draw_sprite(setup_.knob, 0, setup_.centre + deflection_ * setup_.radius, style);
}

}  // namespace platform
