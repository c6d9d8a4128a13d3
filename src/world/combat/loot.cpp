/*
 * Scatters each item by itself, so that two drops from one kill can lie apart.
 */
#include "world/combat/loot.h"

#include "client/client.h"
#include "world/helpers.h"

namespace world {

void drop_loot(World& world, ObjectId item, Vec2 near) {
    world.create_shared(item, near + scatter(world.runtime.random, 32), client::is_extended);
}

}  // namespace world
