// The inventory window, key I, and the bag icon that stands for it. Its parts are instances that
// keep their places in the view, so that ground items can be dragged over them and fly into them.
#pragma once

#include "inventory/inventory.h"

namespace inventory {

/// From the view's top-left corner.
base::Vec2 slot_place(std::size_t slot);
inline constexpr base::Vec2 drop_target_place{513, 290};
/// In the room, beneath the bag icon as the view stands.
base::Vec2 bag_place(const world::World& world);

void define_window(world::World& world, Inventory& inventory);
/// One of each part, for the rest of the run.
void create_window(platform::Stage& stage);

}  // namespace inventory
