// A message travels as its length, its id and its payload. The length counts the id and takes one
// to four bytes: seven bits in each, the lowest first, with bit 0 set where another byte follows.
// Only the client's connection request has a plain 16-bit length instead.
#pragma once

#include <optional>

#include "wire/messages.h"
#include "wire/writer.h"

namespace wire {

inline constexpr std::size_t max_payload_size = (std::size_t{1} << 28) - 2;

struct Frame {
    MessageId id{};
    Bytes payload;
};

/// Starts a frame, whose payload must follow.
void write_frame_head(Writer& stream, MessageId id, std::size_t payload_size);

/// Collects a stream's bytes, however they are cut, and gives whole frames. A frame points into
/// the splitter and is good until the next `append`.
class FrameSplitter {
public:
    void append(Bytes bytes);

    /// Nothing while the next frame is incomplete. Frames of length 0 are stepped over.
    std::optional<Frame> next();
    /// As `next`, for the 16-bit framing.
    std::optional<Frame> next_connection_request();

    /// The bytes held that no frame has taken yet.
    std::size_t pending() const { return held_.written().size() - taken_; }
    /// The length that the frame last looked at claims, whether or not it is complete.
    std::size_t claimed_length() const { return claimed_length_; }

private:
    std::optional<Frame> take(std::size_t (*read_length)(Reader&));

    Writer held_;
    std::size_t taken_ = 0;
    std::size_t claimed_length_ = 0;
};

}  // namespace wire
