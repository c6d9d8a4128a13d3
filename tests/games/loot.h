// Shortcuts to a game's inventory, and hands that work its window. Slots count from 0.
#pragma once

#include "games/solo_game.h"
#include "inventory/inventory.h"

namespace games {

inventory::Inventory& inventory_of(GameRig& game);
/// In all slots together.
double units(GameRig& game, platform::ObjectId item);
void fill_slot(GameRig& game, std::size_t slot, platform::ObjectId item, double count);

/// Room points, good while the view stands still.
base::Vec2 slot_point(GameRig& game, std::size_t slot);
base::Vec2 drop_point(GameRig& game);

/// Presses on the slot and keeps the button down.
void take_out(GameRig& game, std::size_t slot);
/// Moves there and lets go, both within one frame.
void let_go_at(GameRig& game, base::Vec2 point);

}  // namespace games
