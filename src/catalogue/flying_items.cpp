/*
 * Moves two items into the bag and ends them on contact with it. The shield sets off in `depart`;
 * a click on the scroll only sets `transfer_`, and its steps then do the flying.
 */
#include "catalogue/flying_items.h"

#include "world/hud/indicators.h"

namespace catalogue {

void OldShield::depart() {
    // On the pointer it would never get there.
    drag_ = false;
    fly_to_bag();
}

void OldShield::on_collision(Instance& /*bag*/) {
    // Contact with the bag alone is not enough; the item must be on its way.
    if (transfer_) destroy();
}

void FlyingScroll::on_left_pressed() {
    if (can_be_picked_up()) transfer_ = true;
}

void FlyingScroll::on_left_released() {
    if (!world_.panels.open_inventory) return;
    inventory::GroundItem::let_go_every_unit_on_pointer(inventory_);
    // Over a drop target the scroll moves beside the player and remains an item in the room.
    if (is_on_drop_target()) {
        position = place_beside_player();
    } else if (store_unit()) {
        destroy();
    }
}

void FlyingScroll::on_step() {
    LooseItem::on_step();
    if (transfer_) fly_to_bag();
}

void FlyingScroll::on_collision(Instance& /*bag*/) {
    store_unit();
    destroy();
    if (const Instance* player = world_.player()) {
        show_loot(world_, player->position, "You Got Torn Scroll", base::white);
    }
}

}  // namespace catalogue
