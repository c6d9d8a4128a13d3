/*
 * Gives a unit of loot its motion, its drawing and its distance tests, steered by two flags: drag_
 * ties it to the pointer, and transfer_ marks it as leaving the ground. GroundItem sets the flags
 * and decides when to call store_unit(), which changes the slots but leaves the instance itself
 * alive.
 */
#include "inventory/loose_item.h"

#include <vector>

#include "inventory/window.h"
#include "world/depths.h"
#include "world/drawing.h"
#include "world/helpers.h"

namespace inventory {
namespace {

using base::Vec2;
using world::Object;

/// Gaps between boxes.
constexpr double player_reach = 30;
constexpr double cursor_reach = 8;
constexpr double drop_target_reach = 4;

constexpr double flight_speed = 30;

}  // namespace

void LooseItem::on_create() {
    r_ = world::bob_phase(runtime().random);
    depth = -position.y;
}

void LooseItem::on_step() {
    if (drag_) position = runtime().input.room_pointer_to_draw();
    depth = drag_ || transfer_ ? world::depths::lifted_item : -position.y;
    scale_ = 0.8;
    show_name_ = runtime().options.is_touch() || (!drag_ && is_near_cursor());
}

void LooseItem::on_draw(platform::Canvas& canvas) {
    if (drag_ || transfer_) {
        draw_self(canvas);
    } else {
        world::draw_bobbing(*this, world::bob_offset(runtime().clock, r_), scale_);
    }
    if (show_name_) {
        world::draw_label(canvas, position + Vec2{0, 32}, kind_.name, world_.fonts.fontAss,
                          base::magenta);
    }
}

// The cursor takes its place from the pointer in its own step, which may come after this one.
bool LooseItem::is_near_cursor() const {
    const Instance* cursor = runtime().stage.first(Object::cursor);
    if (!cursor) return false;
    const Vec2 pointer = runtime().input.room_pointer();
    // The cursor's box is shifted to where the pointer is now: with the cursor at (100, 80) and
    // the pointer at (130, 80), it moves by (30, 0).
    return base::gap(box(), cursor->box().moved(pointer - cursor->position)) < cursor_reach;
}

bool LooseItem::can_be_picked_up() const {
    return !transfer_ && !world_.panels.open_inventory &&
           runtime().stage.distance(*this, Object::player) < player_reach;
}

bool LooseItem::is_on_drop_target() const {
    return runtime().stage.distance(*this, Object::item_dropslot) < drop_target_reach;
}

Vec2 LooseItem::place_beside_player() const {
    const Instance* player = world_.player();
    const Vec2 offset{runtime().random.real(-16, 16), runtime().random.real(-16, 16)};
    // Without a player the item's own place serves. A player at (200, 100) gives an x from 184 to
    // 216 and a y from 84 to 116.
    return (player ? player->position : position) + offset;
}

bool LooseItem::store_unit() {
    std::vector<ItemId> on_pointer;
    inventory_.for_each_item<LooseItem>([&](const LooseItem& item) {
        if (&item != this && item.drag_ && !item.transfer_)
            on_pointer.push_back(item.kind_.item_id());
    });
    // Suppose no slot holds a leaf, and the one empty slot was left by a ring that is on the
    // pointer. The ring goes first into a copy of the slots, nothing is left for the leaf, and the
    // result is false.
    return inventory_add_behind(inventory_.slots, kind_.item_id(), on_pointer);
}

void LooseItem::fly_to_bag() {
    // Where the bag stands in this frame, also before its own step has placed it by the view.
    if (runtime().stage.first(Object::bag)) move_toward(bag_place(world_), flight_speed);
}

}  // namespace inventory
