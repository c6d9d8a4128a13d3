// An alternative to the cameras, which no room uses: `display_manager` finds a small picture that
// the display holds a whole number of times, zooms it with Z, and writes out the sizes in force.
#pragma once

#include <string>

#include "platform/display.h"

namespace world {

enum class DisplaySpec { display, window, overlay, surface, view };

/// Such as "Display: 1920 x 1080 (1.78)"; empty for a kind that is not listed.
std::string display_write_specs(platform::Display& display, DisplaySpec kind);

}  // namespace world
