/*
 * Small functions without state of their own: the clock, the dice or the instance comes in as an
 * argument, and only rise_and_fade changes an instance.
 */
#include "world/helpers.h"

#include <algorithm>
#include <cmath>

namespace world {

// With a step of zero or more, a value nearer than one step lands exactly on the target: 9 toward
// 10 by 3 gives 10.
double approach(double value, double target, double step) {
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

bool animation_hit_frame(const platform::Instance& instance, int frame) {
    const double end = frame + 1;
    // The very sum that will advance the animation, so that rounding cannot skip or repeat a hit.
    return instance.image_index < end && instance.image_index + instance.image_speed >= end;
}

bool chance(platform::Random& random, double fraction) {
    return random.real() < fraction;
}

bool chance_ext(platform::Random& random, double percent) {
    return random.real(100) < percent;
}

base::Vec2 scatter(platform::Random& random, int reach) {
    const double x = random.integer(-reach, reach);
    const double y = random.integer(-reach, reach);
    return {x, y};
}

double bob_offset(const platform::Clock& clock, double phase) {
    // One full swing takes 200 times 2 pi, about 1257 milliseconds.
    return 2 * std::sin((static_cast<double>(clock.milliseconds()) - phase) / 200);
}

double bob_phase(platform::Random& random) {
    return random.real(1100);
}

void rise_and_fade(platform::Instance& instance, double rise, double fade) {
    if (instance.image_alpha > 0) {
        // From full alpha, a fade of 0.04 gives about 25 steps before the removal.
        instance.image_alpha -= fade;
        instance.position.y -= rise;
    } else {
        instance.destroy();
    }
}

std::string_view text_for(platform::RoomId room, std::span<const RoomText> table) {
    const auto row = std::ranges::find(table, room, &RoomText::room);
    return row == table.end() ? "" : row->text;
}

}  // namespace world
