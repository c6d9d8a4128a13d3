/*
 * Puts the length and id ahead of a payload, and cuts received bytes back into frames. `append`
 * adds to `held_`, and `take` walks over it with either way of reading a length. `taken_` marks
 * the end of the last whole frame.
 */
#include "wire/framing.h"

#include <utility>

namespace wire {
namespace {

constexpr int max_prefix_size = 4;

std::size_t read_prefix(Reader& stream) {
    std::size_t length = 0;
    for (int group = 0; group < max_prefix_size; ++group) {
        const std::size_t byte = stream.u8();
        length |= byte >> 1 << 7 * group;
        if ((byte & 1) == 0) break;
    }
    return length;
}

}  // namespace

// A payload of 299 bytes gives length 300: its low seven bits, 44, go out as 89, then the
// remaining 2 as 4.
void write_frame_head(Writer& stream, MessageId id, std::size_t payload_size) {
    std::size_t length = payload_size + 1;
    for (; length > 127; length >>= 7) stream.u8(length << 1 | 1);
    stream.u8(length << 1).u8(id);
}

void FrameSplitter::append(Bytes bytes) {
    // Dropped only now, because frames given out since the last call point into these bytes.
    held_.drop_front(std::exchange(taken_, 0));
    held_.bytes(bytes);
}

std::optional<Frame> FrameSplitter::next() {
    return take(read_prefix);
}

std::optional<Frame> FrameSplitter::next_connection_request() {
    return take([](Reader& stream) -> std::size_t { return stream.u16(); });
}

std::optional<Frame> FrameSplitter::take(std::size_t (*read_length)(Reader&)) {
    Reader stream(held_.written().subspan(taken_));
    for (;;) {
        claimed_length_ = read_length(stream);
        const Bytes body = stream.bytes(claimed_length_);
        if (!stream.ok()) return std::nullopt;
        // Moves only past a whole frame, so an incomplete one is read again from its length.
        taken_ = held_.written().size() - stream.rest().size();
        if (!body.empty()) return Frame{MessageId{body[0]}, body.subspan(1)};
    }
}

}  // namespace wire
