// The rooms draw their obstacles as rectangles under the scenery. Both kinds stop whoever walks;
// projectiles fly over a low wall.
#include "world/definitions.h"
#include "world/world.h"

namespace world {

void define_obstacles(World& world) {
    world.define({.id = Object::solid, .visible = false});
    for (const ObjectId kind : {Object::wall, Object::low_wall}) {
        world.define({.id = kind, .parent = Object::solid, .visible = false, .solid = true});
    }
}

}  // namespace world
