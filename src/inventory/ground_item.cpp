#include "inventory/ground_item.h"

#include "client/instance_sync.h"
#include "world/depths.h"
#include "world/helpers.h"

namespace inventory {

void GroundItem::start_drag() {
    drag_ = true;
    depth = world::depths::lifted_item;
    // A lying item's box reaches down to where it floats; on the pointer it is just its picture.
    mask = base::Rect::around({}, runtime().sprites.size(sprite_index));
}

void GroundItem::on_left_pressed() {
    if (!can_be_picked_up()) return;
    transfer_ = true;
    store_unit();
}

void GroundItem::let_go_every_unit_on_pointer(const Inventory& inventory) {
    inventory.for_each_item<GroundItem>([](GroundItem& item) { item.let_go_off_pointer(); });
}

void GroundItem::on_left_released() {
    if (drag_) return;
    let_go_every_unit_on_pointer(inventory_);
    let_go();
}

void GroundItem::on_global_left_released() {
    let_go_off_pointer();
}

void GroundItem::on_step() {
    LooseItem::on_step();
    if (transfer_) depart();
}

void GroundItem::on_room_end() {
    if (drag_ && !transfer_) put_back();
}

void GroundItem::depart() {
    world::rise_and_fade(*this, 6, 0.04);
}

// A quick hand is already past the item, which stands where the pointer was a frame ago.
void GroundItem::let_go_off_pointer() {
    if (!drag_) return;
    position = runtime().input.room_pointer();
    let_go();
}

void GroundItem::let_go() {
    if (transfer_ || !world_.panels.open_inventory) return;
    if (is_on_drop_target()) {
        destroy();
        world_.create_shared(kind_.object, place_beside_player(), client::is_extended);
    } else {
        put_back();
    }
}

void GroundItem::put_back() {
    if (store_unit()) destroy();
}

}  // namespace inventory
