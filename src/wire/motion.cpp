/*
 * Packs motion into bytes and back, each write function with a read function that mirrors it. The
 * three-byte fields go through `write_codes` and `read_codes`, which hold two 12-bit numbers:
 * speed and direction, or y and x. The packed forms round, so what is read can differ slightly
 * from what was written.
 */
#include "wire/motion.h"

#include <algorithm>

#include "base/numbers.h"

namespace wire {
namespace {

constexpr int max_code = 4095;
// Added before scaling, so that speeds from -25.6 to about 25.59 become codes from 0 to 4095.
constexpr double speed_offset = 25.6;
constexpr double codes_per_speed = 80;
constexpr double codes_per_degree = 11;
constexpr double compass_step = 22.5;

/// Two 12-bit numbers, which unlike every other field travel high byte first.
struct Codes {
    int high = 0;
    int low = 0;
};

void write_codes(Writer& writer, Codes codes) {
    const int bits = codes.high << 12 | codes.low;
    writer.u8(bits >> 16).u8(bits >> 8).u8(bits);
}

Codes read_codes(Reader& reader) {
    int bits = 0;
    for (const std::uint8_t byte : reader.bytes(3)) bits = bits << 8 | byte;
    return {bits >> 12, bits & max_code};
}

}  // namespace

// Speed 4 and direction 90 become 2368 and 990, the bytes 94 03 DE in hexadecimal.
void write_group(Writer& writer, const Motion& motion) {
    const double speed = std::isnan(motion.speed) ? 0 : motion.speed;
    const int speed_code = base::nearest((speed + speed_offset) * codes_per_speed);
    int direction_code = base::nearest(motion.direction * codes_per_degree);
    // Such a code would spill into the speed's bits. A direction of 370 still fits, as 4070, and
    // arrives unwrapped.
    if (direction_code < 0 || direction_code > max_code) {
        direction_code = base::nearest(base::wrap(motion.direction, 360) * codes_per_degree);
    }
    write_codes(writer, {std::clamp(speed_code, 0, max_code), direction_code});
}

void read_group(Reader& reader, Motion& motion) {
    const Codes codes = read_codes(reader);
    motion.speed = codes.high / codes_per_speed - speed_offset;
    motion.direction = codes.low / codes_per_degree;
}

void write_nibbles(Writer& writer, const Motion& motion) {
    // 350 degrees is nearest to step 16, which the mask turns into 0, the same direction as 360.
    const int compass = base::nearest(base::wrap(motion.direction, 360) / compass_step) & 15;
    // The speed must satisfy `fits_nibble`, or it would overrun its four bits; 4 is stored as 12.
    writer.u8(compass << 4 | base::nearest(motion.speed + 8));
}

void read_nibbles(Reader& reader, Motion& motion) {
    const int byte = reader.u8();
    motion.direction = (byte >> 4) * compass_step;
    motion.speed = (byte & 15) - 8;
}

void write_position_pair(Writer& writer, int x, int y) {
    // Nothing is clamped here: both must lie from 0 to `max_pair_coordinate`.
    write_codes(writer, {y, x});
}

void read_position_pair(Reader& reader, Motion& motion) {
    const Codes codes = read_codes(reader);
    motion.x = codes.low;
    motion.y = codes.high;
}

void write_full_motion(Writer& writer, const Motion& motion) {
    write_group(writer.s32(base::nearest(motion.x)).s32(base::nearest(motion.y)), motion);
}

Motion read_full_motion(Reader& reader) {
    Motion motion;
    motion.x = reader.s32();
    motion.y = reader.s32();
    read_group(reader, motion);
    return motion;
}

bool fits(int coordinate, Width width) {
    switch (width) {
        case Width::none: return false;
        case Width::byte: return coordinate >= 0 && coordinate <= 255;
        case Width::halved: return coordinate % 2 == 0 && fits(coordinate / 2, Width::byte);
        case Width::u16: return coordinate >= 0 && coordinate <= 65535;
        case Width::s32: break;
    }
    return true;
}

void write_coordinate(Writer& writer, int coordinate, Width width) {
    // Relies on the caller having checked `fits`; an odd number would lose a pixel when halved.
    switch (width) {
        case Width::none: break;
        case Width::byte: writer.u8(coordinate); break;
        case Width::halved: writer.u8(coordinate / 2); break;
        case Width::u16: writer.u16(coordinate); break;
        case Width::s32: writer.s32(coordinate); break;
    }
}

void read_coordinate(Reader& reader, double& coordinate, Width width) {
    switch (width) {
        case Width::none: break;
        case Width::byte: coordinate = reader.u8(); break;
        case Width::halved: coordinate = reader.u8() * 2; break;
        case Width::u16: coordinate = reader.u16(); break;
        case Width::s32: coordinate = reader.s32(); break;
    }
}

}  // namespace wire
