// What the service may tell a game to do. None of it leaves any state in the client.
#pragma once

#include "client/core.h"

namespace client {

/// Playing and stopping sounds, and changing rooms.
void obey_commands(Core& core);
/// Listing the names of the game's resources, and replacing a picture from a file.
void serve_resources(Core& core);

}  // namespace client
