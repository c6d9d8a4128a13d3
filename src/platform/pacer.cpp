/*
 * Sleeps until due times one period apart, so that a late frame shortens the next waits.
 */
#include "platform/pacer.h"

namespace platform {

void Pacer::wait() {
    // 16,666 + 1 = 16,667 microseconds.
    constexpr std::int64_t period = 1'000'000 / frames_per_second + 1;
    constexpr std::int64_t longest_catch_up = 4 * period;

    due_ += period;
    // Up to four periods late, the lost time is still made up.
    if (const auto now = clock_.microseconds(); now - due_ > longest_catch_up) due_ = now;
    clock_.sleep_until(due_);
}

}  // namespace platform
