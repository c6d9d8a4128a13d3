// What the world needs of the inventory, which is built on it. Whoever puts the game together
// hands one to `World::connect`.
#pragma once

#include <span>
#include <string_view>

#include "base/pinned.h"
#include "platform/ids.h"

namespace world {

/// So many units of the kind whose ground item is `item`.
struct Ingredient {
    platform::ObjectId item = platform::ObjectId::none;
    double amount = 0;
    std::string_view name;
};

class InventoryLink : base::Pinned {
public:
    virtual ~InventoryLink() = default;

    /// Creates the slots, the window and the bag. Called once, on entering the world; they are to
    /// outlive their room.
    virtual void enter_world() = 0;
    virtual void save_inventory_database() = 0;
    /// Takes each ingredient from the first slot that holds enough of it. Takes nothing, and gives
    /// false, unless all are there.
    virtual bool pay(std::span<const Ingredient> recipe) = 0;
};

}  // namespace world
