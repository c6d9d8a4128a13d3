// Small sums and rolls of the dice that the game's objects share.
#pragma once

#include <span>
#include <string_view>

#include "platform/instance.h"
#include "platform/random.h"

namespace world {

/// The value moved toward the target by at most `step`.
double approach(double value, double target, double step);

/// Whether this is the last frame of the game in which the instance shows that frame of its sprite.
bool animation_hit_frame(const platform::Instance& instance, int frame);

/// Straight down counts as right, straight up as left.
constexpr bool points_right(double direction) {
    return direction < 90 || direction >= 270;
}

bool chance(platform::Random& random, double fraction);
bool chance_ext(platform::Random& random, double percent);

/// Whole pixels from -reach to reach on each axis.
base::Vec2 scatter(platform::Random& random, int reach);

/// How far a floating thing stands from its place now, from -2 to 2. The phase is in milliseconds.
double bob_offset(const platform::Clock& clock, double phase);
double bob_phase(platform::Random& random);

/// One step of something that floats up and fades; once it cannot be seen, it is removed.
void rise_and_fade(platform::Instance& instance, double rise, double fade);

struct RoomText {
    platform::RoomId room;
    std::string_view text;
};

/// Empty for a room that the table lacks.
std::string_view text_for(platform::RoomId room, std::span<const RoomText> table);

}  // namespace world
