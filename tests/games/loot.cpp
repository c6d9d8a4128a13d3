/*
 * Reads and sets slots directly, and works the inventory window with the mouse. Places in the
 * window are relative to the view, so the view's corner is added to get room points. A drag is
 * `take_out` followed by `let_go_at`, with the button held in between.
 */
#include "games/loot.h"

#include "inventory/window.h"

namespace games {

inventory::Inventory& inventory_of(GameRig& game) {
    return dynamic_cast<inventory::Inventory&>(game.world().inventory());
}

// Stacks of 3 and 2 in two slots give 5. An item lying on the ground is not counted.
double units(GameRig& game, platform::ObjectId item) {
    double sum = 0;
    for (const inventory::Slot& slot : inventory_of(game).slots) {
        if (slot.item == inventory::item_id_of(item)) sum += slot.item_stack;
    }
    return sum;
}

void fill_slot(GameRig& game, std::size_t slot, platform::ObjectId item, double count) {
    inventory_of(game).slots.at(slot) = {inventory::item_id_of(item), count, item};
}

base::Vec2 slot_point(GameRig& game, std::size_t slot) {
    return game.world().view_corner() + inventory::slot_place(slot);
}

base::Vec2 drop_point(GameRig& game) {
    return game.world().view_corner() + inventory::drop_target_place;
}

void take_out(GameRig& game, std::size_t slot) {
    game.point_at(slot_point(game, slot));
    game.press_button();
    game.run();
}

void let_go_at(GameRig& game, base::Vec2 point) {
    game.point_at(point);
    game.release_button();
    game.run();
}

}  // namespace games
