// The rest of the game's loot: the kinds 15 to 30, and the flying scroll. Nothing calls into them;
// whoever wants one creates it by its object number.
#pragma once

#include "inventory/inventory.h"

namespace catalogue {

void define_catalogue(world::World& world, inventory::Inventory& inventory);

}  // namespace catalogue
