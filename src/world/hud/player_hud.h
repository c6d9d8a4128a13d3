// The HUD stands over the top of the screen, its head in the top-left corner. The built-in windows
// are laid out below the head, so that a toast slides in where the player can read it.
#pragma once

#include "world/world.h"

namespace world {

/// Where the built-in windows are laid out in this frame: the part of the room that the view
/// shows, below the HUD's head where the HUD stands. Set before the windows' tick in every frame,
/// it keeps each window at one place on the screen while the view glides.
Rect window_area(const World& world);

}  // namespace world
