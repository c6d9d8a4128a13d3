#pragma once

#include <chrono>

namespace service {

using Time = std::chrono::sys_time<std::chrono::milliseconds>;

inline std::int64_t seconds_of(Time time) {
    return std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
}

/// Something to do at most once in a given time.
class Interval {
public:
    explicit Interval(std::chrono::milliseconds length) : length_(length) {}

    /// True the first time, and then whenever the length has passed since it was last true.
    bool due(Time now) {
        if (now < next_) return false;
        next_ = now + length_;
        return true;
    }

private:
    std::chrono::milliseconds length_;
    Time next_;
};

}  // namespace service
