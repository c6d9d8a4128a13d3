#pragma once

#include <deque>
#include <optional>

#include "platform/instance.h"
#include "platform/keys.h"

namespace games {

/// One frame of walking.
struct Stride {
    platform::Key key;
    /// Of length 1.
    base::Vec2 heading;
};

using Route = std::deque<Stride>;

/// A shortest walk around the obstacles that takes no way out but the one at the goal.
std::optional<Route> find_route(platform::Instance& walker, base::Vec2 goal);

}  // namespace games
