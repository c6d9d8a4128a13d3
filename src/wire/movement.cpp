/*
 * Chooses compact position and heading forms for a player's changes and reads them back.
 * `Xandor_write4d` writes the position, then the heading, and puts both forms into the message id.
 * `read_movement` takes the forms from the id and lays what it reads over the earlier motion. A
 * form may carry an unchanged part along, so the motion to be written must be complete and
 * current.
 */
#include "wire/movement.h"

#include <array>
#include <cmath>

#include "base/numbers.h"

namespace wire {
namespace {

/// The x form and the y form together.
enum PositionForm {
    unchanged = 0,
    y_u16 = 1,
    y_s32 = 2,
    y_halved = 3,
    x_u16 = 4,
    both_u16 = 5,
    x_s32 = 8,
    both_s32 = 10,
    // From here on the upper two bits would mean a halved x; instead the four codes describe both
    // coordinates at once.
    pair = 12,
    both_bytes = 13,
    both_halved = 14,
    origin = 15,
};

enum HeadingForm { direction_if_any, speed_alone, nibbles, group };

constexpr double degrees_per_step = 360.0 / 256;

struct Widths {
    Width x;
    Width y;
};

Widths widths_of(int form) {
    constexpr std::array single = {Width::none, Width::u16, Width::s32, Width::halved};
    if (form == both_bytes) return {Width::byte, Width::byte};
    if (form == both_halved) return {Width::halved, Width::halved};
    if (form == pair || form == origin) return {Width::none, Width::none};
    // The upper two bits are for x, the lower two for y: 6 means x as `u16` and y as `s32`.
    return {single[form >> 2], single[form & 3]};
}

PositionForm form_for_both(int x, int y) {
    const auto both_fit = [=](Width width) { return fits(x, width) && fits(y, width); };
    if (both_fit(Width::byte)) return both_bytes;
    if (both_fit(Width::halved)) return both_halved;
    if (!both_fit(Width::u16)) return both_s32;
    // The `u16` test has ruled out negative numbers, so only the upper limit is left to check.
    return x <= max_pair_coordinate && y <= max_pair_coordinate ? pair : both_u16;
}

PositionForm position_form(MotionChanges changed, int x, int y) {
    // Comes first because it takes no bytes at all, whatever has changed.
    if (x == 0 && y == 0) return origin;
    if (changed.x && changed.y) return form_for_both(x, y);
    if (changed.x) return fits(x, Width::u16) ? x_u16 : x_s32;
    if (!changed.y) return unchanged;
    if (fits(y, Width::halved) && y < 510) return y_halved;
    return fits(y, Width::u16) ? y_u16 : y_s32;
}

HeadingForm write_heading(Writer& writer, MotionChanges changed, const Motion& motion) {
    // No byte follows, which is how `read_movement` tells this from a direction.
    if (!changed.speed && !changed.direction) return direction_if_any;
    // True at multiples of 22.5 degrees: 67.5 doubles to 135, three times 45.
    const bool on_compass = std::fmod(motion.direction * 2, 45) == 0;
    if (changed.direction && on_compass && fits_nibble(motion.speed)) {
        write_nibbles(writer, motion);
        return nibbles;
    }
    if (!changed.speed && !on_compass) {
        // 100 degrees is step 71 and arrives as 99.84375.
        writer.u8(base::nearest(base::wrap(motion.direction, 360) / degrees_per_step));
        return direction_if_any;
    }
    // Speed 3 becomes 152; the reader takes 128 off and divides by 8.
    const int eighths = base::nearest((motion.speed + 16) * 8);
    if (!changed.direction && motion.speed >= -16 && eighths <= 255) {
        writer.u8(eighths);
        return speed_alone;
    }
    write_group(writer, motion);
    return group;
}

}  // namespace

MessageId Xandor_write4d(Writer& writer, MotionChanges changed, const Motion& motion) {
    const int x = base::nearest(motion.x);
    const int y = base::nearest(motion.y);
    const int position = position_form(changed, x, y);
    if (position == pair) write_position_pair(writer, x, y);
    write_coordinate(writer, x, widths_of(position).x);
    write_coordinate(writer, y, widths_of(position).y);
    const int heading = write_heading(writer, changed, motion);
    // If only x changes, to 300, the position is 4 and the heading 0, which gives id 206.
    return static_cast<MessageId>(MSG_PLAYER_4D + (position << 2 | heading));
}

Motion read_movement(Reader& reader, MessageId id, Motion before) {
    const int code = id - MSG_PLAYER_4D;
    const int position = code >> 2;
    Motion motion = before;
    if (position == origin) motion.x = motion.y = 0;
    if (position == pair) read_position_pair(reader, motion);
    read_coordinate(reader, motion.x, widths_of(position).x);
    read_coordinate(reader, motion.y, widths_of(position).y);
    // Must follow the position, whose bytes would otherwise count as a heading.
    if (reader.rest().empty()) return motion;
    switch (static_cast<HeadingForm>(code & 3)) {
        case direction_if_any: motion.direction = reader.u8() * degrees_per_step; break;
        case speed_alone: motion.speed = (reader.u8() - 128) / 8.0; break;
        case nibbles: read_nibbles(reader, motion); break;
        case group: read_group(reader, motion); break;
    }
    return motion;
}

}  // namespace wire
