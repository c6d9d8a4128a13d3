/*
 * Packs and unpacks the head of a sync record, and maps message ids to sync types through one
 * table that serves both directions. The writer notes the forms of position, object and motion in
 * a flags byte ahead of the fields. The reader learns the layout from that byte alone, so both
 * must take the fields in the same order.
 */
#include "wire/sync_record.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/numbers.h"

namespace wire {
namespace {

struct SyncMessage {
    MessageId id;
    SyncType type;
};

constexpr SyncMessage sync_messages[] = {
    {MSG_INSTANCE_ONCE, {SyncKind::once, false}},
    {MSG_INSTANCE_ONCE_ALT, {SyncKind::once, true}},
    {MSG_INSTANCE_EXT, {SyncKind::extended, false}},
    {MSG_INSTANCE_EXT_ALT, {SyncKind::extended, true}},
    {MSG_INSTANCE_FULL, {SyncKind::full, false}},
    {MSG_INSTANCE_FULL_ALT, {SyncKind::full, true}},
};

// The flags byte. Its high four bits are the position form: one of these, or below them an index
// into `widths` for x and another for y.
enum PositionForm { origin = 12, diagonal, pair, both_s32 };
constexpr std::array widths = {Width::byte, Width::halved, Width::u16, Width::s32};
constexpr int wide_object = 8;
constexpr int with_group = 4;
constexpr int count_follows = 3;

// Gives an index into `widths`. The loop has no bound of its own, so the last width must take any
// int.
int narrowest(int coordinate) {
    int form = 0;
    while (!fits(coordinate, widths[form])) ++form;
    return form;
}

bool needs_pair(int coordinate) {
    return coordinate >= 255 && coordinate <= max_pair_coordinate &&
           !fits(coordinate, Width::halved);
}

// The order of the tests matters. Zero would also pass as a diagonal, but as `origin` it needs no
// bytes. Once x is known to fit `Width::u16` its index is at most 2, so the last line gives at
// most 2 << 2 | 3 = 11, below the named forms.
int position_form(int x, int y) {
    if (x == 0 && y == 0) return origin;
    if (!fits(x, Width::u16)) return both_s32;
    if (x == y) return diagonal;
    if (needs_pair(x) && needs_pair(y)) return pair;
    return narrowest(x) << 2 | narrowest(y);
}

void write_position(Writer& writer, int form, int x, int y) {
    if (form == diagonal) {
        writer.u16(x);
    } else if (form == pair) {
        write_position_pair(writer, x, y);
    } else if (form != origin) {
        // `both_s32` is 15 and needs no branch: 15 >> 2 and 15 & 3 both pick index 3.
        write_coordinate(writer, x, widths[form >> 2]);
        write_coordinate(writer, y, widths[form & 3]);
    }
}

void read_position(Reader& reader, int form, Motion& motion) {
    if (form == diagonal) {
        motion.x = motion.y = reader.u16();
    } else if (form == pair) {
        read_position_pair(reader, motion);
    } else if (form != origin) {
        read_coordinate(reader, motion.x, widths[form >> 2]);
        read_coordinate(reader, motion.y, widths[form & 3]);
    }
}

}  // namespace

MessageId sync_message(SyncType type) {
    // The end needs no check while the table holds all six pairs of kind and alternate; a new kind
    // needs its two rows there.
    return std::ranges::find(sync_messages, type, &SyncMessage::type)->id;
}

std::optional<SyncType> sync_type_of(MessageId id) {
    const auto* found = std::ranges::find(sync_messages, id, &SyncMessage::id);
    if (found == std::end(sync_messages)) return std::nullopt;
    return found->type;
}

void write_sync_head(Writer& writer, const SyncHead& head) {
    const Motion& motion = head.motion;
    const int x = base::nearest(motion.x);
    const int y = base::nearest(motion.y);
    const int form = position_form(x, y);
    const bool wide = !fits(head.object, Width::byte);
    // Passes directions near a multiple of 22.5: 67.4 doubles to 134.8 and rounds to 135, which 45
    // divides.
    const bool in_nibbles =
        std::fmod(std::round(motion.direction * 2), 45) == 0 && fits_nibble(motion.speed);

    // Object 7 at (300, 300), with nibbles and five variables, gives 13 << 4 | 3 = 211, and a byte
    // 5 ends the head. A count of two would sit in the flags alone.
    writer.u8(form << 4 | (wide ? wide_object : 0) | (in_nibbles ? 0 : with_group) |
              std::min<int>(head.variable_count, count_follows));
    writer.little_endian(head.object, wide ? 4 : 1);
    write_position(writer, form, x, y);
    (in_nibbles ? write_nibbles : write_group)(writer, motion);
    if (head.variable_count >= count_follows) writer.u8(head.variable_count);
}

SyncHead read_sync_head(Reader& reader) {
    const int flags = reader.u8();
    SyncHead head;
    head.object = flags & wide_object ? reader.s32() : reader.u8();
    read_position(reader, flags >> 4, head.motion);
    (flags & with_group ? read_group : read_nibbles)(reader, head.motion);
    head.variable_count = flags & count_follows;
    if (head.variable_count == count_follows) head.variable_count = reader.u8();
    return head;
}

}  // namespace wire
