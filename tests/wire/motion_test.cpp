/*
 * Checks the compact forms in which motion travels. Each table row is written, compared with its
 * exact bytes and read back, and the reader must end with nothing left over. Rows that are
 * rounded, clamped or wrapped name the motion expected after the trip; the others must come back
 * as they went in.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "wire/hex.h"
#include "wire/movement.h"
#include "wire/sync_record.h"

namespace wire {
namespace {

// Positions travel as whole numbers and must match exactly; speed and direction are rebuilt from
// scaled numbers, hence the tolerance.
void expect_near(const Motion& actual, const Motion& expected) {
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_NEAR(actual.speed, expected.speed, 1e-9);
    EXPECT_NEAR(actual.direction, expected.direction, 1e-9);
}

TEST(Movement, EveryForm) {
    constexpr MotionChanges x{.x = true};
    constexpr MotionChanges y{.y = true};
    constexpr MotionChanges position{.x = true, .y = true};
    constexpr MotionChanges speed{.speed = true};
    constexpr MotionChanges direction{.direction = true};
    constexpr MotionChanges heading{.speed = true, .direction = true};
    // Form 193 gives speed and direction 12 bits each: 7.5 and 45 become (7.5 + 25.6) * 80 = 0xa58
    // and 45 * 11 = 0x1ef, so a581ef. Its highest speed is 4095 / 80 - 25.6 = 25.5875, which is
    // what 60 comes back as. Form 190 has 256 steps to a turn, so 50 becomes 36 and is read as
    // 50.625.
    const struct {
        MotionChanges changed;
        Motion motion;
        int id;
        std::string bytes;
        std::optional<Motion> read_back;
    } cases[] = {
        {position, {100, 200}, 242, "64c8"},
        {position, {510, 510}, 246, "ffff"},
        {position, {1000, 2000}, 238, "7d03e8"},
        {position, {255.6, 1.4}, 238, "001100", Motion{256, 1}},
        {position, {4096, 1}, 210, "00100100"},
        {position, {-1, 65536}, 230, "ffffffff00000100"},
        {speed, {0, 0, 2}, 251, "90"},
        {x, {300, 1}, 206, "2c01"},
        {x, {65536, 1}, 222, "00000100"},
        {y, {1, 508}, 202, "fe"},
        {y, {1, 510}, 194, "fe01"},
        {y, {1, -2}, 198, "feffffff"},
        {heading, {1, 1, 5, 45}, 192, "2d"},
        {heading, {1, 1, 7.5, 45}, 193, "a581ef"},
        {heading, {1, 1, 60, -10}, 193, "ffff0a", Motion{1, 1, 25.5875, 350}},
        {direction, {1, 1, 5, 90}, 192, "4d"},
        {direction, {1, 1, 10, 90}, 193, "b203de"},
        {direction, {1, 1, 0, 50}, 190, "24", Motion{1, 1, 0, 50.625}},
        {direction, {1, 1, 0, 359.9}, 190, "00", Motion{1, 1, 0, 0}},
        {speed, {1, 1, -16}, 191, "00"},
        {speed, {1, 1, 15.95}, 193, "cfc000"},
        {MotionChanges::all(),
         {INFINITY, NAN, NAN, INFINITY},
         233,
         "ffffff7f00000000800000",
         Motion{2147483647, 0, 0, 0}},
    };
    for (const auto& [changed, motion, id, bytes, read_back] : cases) {
        SCOPED_TRACE(bytes);
        Writer writer;
        EXPECT_EQ(Xandor_write4d(writer, changed, motion), id);
        EXPECT_EQ(hex(writer.written()), bytes);

        // Changed fields start as 9, a value that no row expects, so the reader has to overwrite
        // them. The others start out right, because some forms do not carry them.
        const Motion before{changed.x ? 9 : motion.x, changed.y ? 9 : motion.y,
                            changed.speed ? 9 : motion.speed,
                            changed.direction ? 9 : motion.direction};
        Reader reader(writer.written());
        expect_near(read_movement(reader, static_cast<MessageId>(id), before),
                    read_back.value_or(motion));
        EXPECT_TRUE(reader.ok() && reader.rest().empty());
    }
}

TEST(SyncRecord, EveryForm) {
    // The high four bits of the first byte choose the form of the position. The low two hold the
    // variable count, where 3 means that a byte at the end gives it. In cb the 8 also marks a
    // four-byte object id, so 256 follows as 00010000 and the count as the last 03.
    const struct {
        SyncHead head;
        std::string bytes;
        std::optional<Motion> read_back;
    } cases[] = {
        {{60, {100, 100}}, "d03c640008"},
        {{60, {300, 2000, 3, 45}, 1}, "613c96d0072b"},
        {{1, {0, 0}, 2}, "c20108"},
        {{1, {4095, 4093}}, "e001ffdfff08"},
        {{1, {4096, 4097}}, "a0010010011008"},
        {{1, {1, 300}}, "1001019608"},
        {{1, {257, -1}}, "b0010101ffffffff08"},
        {{1, {-1, -1}}, "f001ffffffffffffffff08"},
        {{1, {1, 2, 3, 45.2}}, "000101022b", Motion{1, 2, 3, 45}},
        // The form is chosen for the whole numbers that travel.
        {{1, {0.3, 0.2}}, "c00108", Motion{0, 0}},
        {{1, {-0.3, 5}}, "0001000508", Motion{0, 5}},
        {{1, {1, 2, 3, 50}}, "040101028f0226"},
        {{256, {0, 0}, 3}, "cb000100000803"},
    };
    for (const auto& [head, bytes, read_back] : cases) {
        SCOPED_TRACE(bytes);
        Writer writer;
        write_sync_head(writer, head);
        EXPECT_EQ(hex(writer.written()), bytes);

        Reader reader(writer.written());
        const SyncHead read = read_sync_head(reader);
        EXPECT_EQ(read.object, head.object);
        EXPECT_EQ(read.variable_count, head.variable_count);
        expect_near(read.motion, read_back.value_or(head.motion));
        EXPECT_TRUE(reader.ok() && reader.rest().empty());
    }
}

}  // namespace
}  // namespace wire
