// A simpler way of carrying things, apart from the slots, for rooms that place a `game_controller`
// (none does so far). A press lifts one object onto the pointer; the release puts it into an empty
// `inventory_box`, which shows only while I has paused the game, or else back into the world.
#pragma once

#include "world/world.h"

namespace inventory {

enum class GameState { run, pause };

class Holding : base::Pinned {
public:
    /// Defines the controller, the box and `item_parent`.
    explicit Holding(world::World& world);

    GameState game_state = GameState::run;
    /// The type that is on the pointer.
    platform::ObjectId item = platform::ObjectId::none;

    /// Defines a child of `item_parent`.
    void define_liftable(platform::ObjectType type);

private:
    world::World& world_;
};

/// What using an item could do: here, only a message.
void example_leaf(platform::Dialogs& dialogs);

}  // namespace inventory
