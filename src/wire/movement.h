// A player's movement message carries only what changed, each part in its smallest form. The
// forms make a six-bit code that is added to the message id: two bits each for x, for y, and for
// speed and direction.
#pragma once

#include "wire/messages.h"
#include "wire/motion.h"

namespace wire {

struct MotionChanges {
    bool x = false;
    bool y = false;
    bool speed = false;
    bool direction = false;

    static constexpr MotionChanges all() { return {true, true, true, true}; }
    constexpr bool any() const { return x || y || speed || direction; }
};

constexpr bool is_movement(MessageId id) {
    return id >= MSG_PLAYER_4D && id < MSG_PLAYER_4D + 64;
}

/// Writes the payload and gives the id to send it under.
MessageId Xandor_write4d(Writer& writer, MotionChanges changed, const Motion& motion);
/// `before`, with the parts that the rest of the message carries replaced.
Motion read_movement(Reader& reader, MessageId id, Motion before);

}  // namespace wire
