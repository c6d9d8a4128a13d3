// The ways into the world. The desktop build logs in through the client's login window, the touch
// build through prompts; both then go to the next room.
#pragma once

#include "platform/runtime.h"

namespace world {

/// Says so and ends the game. The player's figure has a gentler check of its own, so nothing
/// registers this with the client.
void connection_lost(platform::Runtime& runtime);

}  // namespace world
