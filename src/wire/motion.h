// Where something is and how it moves, and the packed fields that player movement and instance
// messages have in common. Coordinates travel rounded to whole pixels.
#pragma once

#include "wire/writer.h"

namespace wire {

struct Motion {
    double x = 0;
    double y = 0;
    /// Pixels a frame.
    double speed = 0;
    double direction = 0;

    friend constexpr bool operator==(const Motion&, const Motion&) = default;
};

/// Speed and direction in three bytes. A speed beyond ±25.6 is clamped, a direction wrapped.
void write_group(Writer& writer, const Motion& motion);
void read_group(Reader& reader, Motion& motion);

/// Whole speeds from -8 to 7 and the sixteen compass directions, in one byte.
constexpr bool fits_nibble(double speed) {
    return speed >= -8 && speed <= 7;
}
void write_nibbles(Writer& writer, const Motion& motion);
void read_nibbles(Reader& reader, Motion& motion);

/// Two coordinates from 0 to `max_pair_coordinate` in three bytes.
inline constexpr int max_pair_coordinate = 4095;
void write_position_pair(Writer& writer, int x, int y);
void read_position_pair(Reader& reader, Motion& motion);

/// Two 32-bit coordinates and the group, as in MSG_PLAYER_POS_FULL and MSG_INSTANCE_POS.
void write_full_motion(Writer& writer, const Motion& motion);
Motion read_full_motion(Reader& reader);

/// The forms of a single coordinate.
enum class Width { none, byte, halved, u16, s32 };
bool fits(int coordinate, Width width);
void write_coordinate(Writer& writer, int coordinate, Width width);
/// `Width::none` leaves the coordinate as it is.
void read_coordinate(Reader& reader, double& coordinate, Width width);

}  // namespace wire
