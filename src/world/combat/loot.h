#pragma once

#include "world/world.h"

namespace world {

/// Lays a ground item near the point, for everyone in the room.
void drop_loot(World& world, ObjectId item, Vec2 near);

}  // namespace world
