/*
 * Moves the figure by two inputs that obey different rules. In step the stick's push goes straight
 * onto the position with no test, while the key velocity passes through advance, which asks the
 * stage first. slide uses the stick again, but by way of creep, which tests each stride.
 */
#include "world/player/walking.h"

#include <cmath>

#include "client/client.h"

namespace world {

bool Walking::any_key_held() const {
    const platform::Input& input = world_.runtime.input;
    return input.held(Key::w) || input.held(Key::a) || input.held(Key::s) || input.held(Key::d);
}

void Walking::step(double speed) {
    const Panels& panels = world_.panels;
    const bool regardless = panels.open_inventory || panels.open_stat;
    if (regardless || !panels.open_chat) {
        figure_.position += world_.sticks.walk.deflection() * speed;
    }
    if (regardless || !world_.client.chat.orx_chat_istyping()) {
        const auto held = [&](Key key) { return world_.runtime.input.held(key) ? 1.0 : 0.0; };
        velocity_ = Vec2{held(Key::d) - held(Key::a), held(Key::s) - held(Key::w)} * speed;
    }
    // The y test starts from where the x move ended, so a diagonal blocked on one axis still runs
    // along the other.
    velocity_.x = advance({1, 0}, velocity_.x);
    velocity_.y = advance({0, 1}, velocity_.y);
}

void Walking::slide() {
    constexpr double strides_at_full_reach = 6;
    const Vec2 push = world_.sticks.walk.deflection();
    // A push of 0.5 gives three strides of half a pixel, 1.5 pixels at most.
    creep({push.x, 0}, base::nearest(std::abs(push.x) * strides_at_full_reach));
    creep({0, push.y}, base::nearest(std::abs(push.y) * strides_at_full_reach));
}

double Walking::advance(Vec2 axis, double speed) {
    if (speed == 0) return 0;
    const Vec2 goal = figure_.position + axis * speed;
    if (world_.runtime.stage.is_free(figure_, goal)) {
        figure_.position = goal;
        return speed;
    }
    // Blocked at speed -3.5, the figure creeps up to three single pixels the negative way.
    creep(axis * base::sign(speed), base::truncate(std::abs(speed)));
    return 0;
}

void Walking::creep(Vec2 stride, int strides) {
    platform::Stage& stage = world_.runtime.stage;
    for (; strides > 0 && stage.is_free(figure_, figure_.position + stride); --strides) {
        figure_.position += stride;
    }
}

}  // namespace world
