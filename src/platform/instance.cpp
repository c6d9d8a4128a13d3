/*
 * Keeps an instance's speed, direction and velocity in step, whichever of them is set, and works
 * out its collision box. Type ancestry, free places and removal are asked of the stage through
 * `runtime_`.
 */
#include "platform/instance.h"

#include "platform/runtime.h"

namespace platform {

bool Instance::is(ObjectId object) const {
    for (const ObjectType* at = type_; at; at = runtime_->stage.type(at->parent)) {
        if (at->id == object) return true;
    }
    return false;
}

void Instance::set_speed(double speed) {
    speed_ = base::finite_or(speed, 0);
    velocity_ = base::from_polar(speed_, direction_);
}

void Instance::set_direction(double direction) {
    direction_ = base::wrap(direction, 360);
    velocity_ = base::from_polar(speed_, direction_);
}

void Instance::set_velocity(Vec2 velocity) {
    velocity_ = is_finite(velocity) ? velocity : Vec2{};
    speed_ = length(velocity_);
    // At a standstill the old direction is kept, so a later `set_speed` goes on the same way.
    if (speed_ != 0) direction_ = direction_of(velocity_);
}

void Instance::move_toward(Vec2 point, double speed) {
    // Set first, since `set_speed` builds the velocity from it.
    direction_ = direction_to(position, point);
    set_speed(speed);
}

void Instance::bounce() {
    const auto blocked = [this](Vec2 move) {
        return move != Vec2{} && !runtime_->stage.is_free(*this, position + move);
    };
    bool across = blocked({velocity_.x, 0});
    bool down = blocked({0, velocity_.y});
    // Both axes may be free while the diagonal is not, as at a solid's corner: {3, 4} then turns
    // into {-3, -4}, where a block across alone gives {-3, 4}.
    if (!across && !down) across = down = blocked(velocity_);
    set_velocity(velocity_ * Vec2{across ? -1.0 : 1.0, down ? -1.0 : 1.0});
}

void Instance::set_alarm(int number, int frames) {
    // `at` throws for a number outside 0 to 11.
    alarms_.at(number) = std::max(frames, 0);
    any_alarm_ = true;
}

Rect Instance::box() const {
    const Sprite* sprite = runtime_->sprites.find(sprite_index);
    const Rect local = mask ? *mask : sprite ? sprite->box.moved(-sprite->origin) : Rect{};
    Rect box = Rect::between(local.top_left() * image_scale, local.bottom_right() * image_scale);
    if (image_angle != 0 && !box.empty()) {
        const Vec2 unit = base::from_polar(1, image_angle);
        // Shares of width and height that each side of the upright box takes. A 10 by 20 box
        // turned by 90 degrees has shares {0, 1} and becomes 20 by 10.
        const Vec2 share{std::abs(unit.x), std::abs(unit.y)};
        box = Rect::around(rotated(box.centre(), image_angle),
                           share * box.width() + Vec2{share.y, share.x} * box.height());
    }
    return box.moved(position);
}

void Instance::destroy() {
    runtime_->stage.destroy(*this);
}

void Instance::draw_self(Canvas& canvas) const {
    canvas.draw_sprite(sprite_index, image_index, position,
                       {image_scale, image_angle, image_blend, image_alpha});
}

}  // namespace platform
