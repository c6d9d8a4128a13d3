// The two on-screen sticks, which the object `touch_sticks` sets up, advances and draws. On the
// desktop build nothing moves them.
#pragma once

#include "platform/stick.h"

namespace world {

struct Sticks {
    platform::Stick walk;
    platform::Stick aim;
};

}  // namespace world
