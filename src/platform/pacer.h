#pragma once

#include "platform/devices.h"

namespace platform {

/// The same in every room.
inline constexpr int frames_per_second = 60;

/// Keeps a loop at the frame rate. After a stall it goes on from now instead of racing to catch up.
class Pacer {
public:
    explicit Pacer(Clock& clock) : clock_(clock), due_(clock.microseconds()) {}

    void wait();

private:
    Clock& clock_;
    std::int64_t due_;
};

}  // namespace platform
