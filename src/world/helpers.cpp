#include "world/helpers.h"

#include <algorithm>
#include <cmath>

namespace world {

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
    return 2 * std::sin((static_cast<double>(clock.milliseconds()) - phase) / 200);
}

}  // namespace world
