/*
 * Builds the inventory window out of small persistent actors that share the inventory's slots and
 * the open_inventory flag. Places of slots and targets are kept relative to the view's corner and
 * turned into room points again as the view moves. A press on a take-out target makes a dragged
 * GroundItem and lowers the slot's count, and the slot's own step clears the kind once the count
 * has run out. define_window() has to come before create_window(), which makes instances of what
 * it defined.
 */
#include "inventory/window.h"

#include "inventory/ground_item.h"
#include "world/depths.h"
#include "world/drawing.h"
#include "world/helpers.h"
#include "world/hud/buttons.h"

namespace inventory {
namespace {

using base::Vec2;
using platform::Canvas;
using platform::ObjectId;
using world::Actor;
using world::draw_label;
using world::Object;
using world::World;
namespace depths = world::depths;
namespace font = world::font;
namespace sprite = world::sprite;

// Ties a slot to its two objects and its place, counted from the view's corner: with the corner at
// (320, 0), the place (96, 200) is the room point (416, 200).
struct Cell {
    ObjectId slot;
    ObjectId take_out_target;
    Vec2 place;
    /// From the place to the left end of the count.
    Vec2 count_offset{-20, -16};
};

// The row order is the slot index, and so the number in the save: the first row is slots[0], whose
// keys end in 1.
constexpr std::array<Cell, slot_count> cells{{
    {Object::inventory_slot1, Object::item_drop1, {96, 128}},
    {Object::inventory_slot2, Object::item_drop2, {168, 128}},
    {Object::inventory_slot3, Object::item_drop3, {237, 128}},
    {Object::inventory_slot4, Object::item_drop4, {306, 128}},
    {Object::inventory_slot5, Object::item_drop5, {375, 128}, {-19, -16}},
    {Object::inventory_slot6, Object::item_drop6, {444, 128}},
    {Object::inventory_slot7, Object::item_drop7, {513, 128}},
    {Object::inventory_slot8, Object::item_drop8, {96, 200}},
    {Object::inventory_slot9, Object::item_drop9, {168, 200}},
    {Object::inventory_slot10, Object::item_drop10, {237, 200}},
    {Object::inventory_slot11, Object::item_drop11, {306, 200}},
    {Object::inventory_slot12, Object::item_drop12, {375, 200}},
    {Object::inventory_slot13, Object::item_drop13, {444, 200}},
    {Object::inventory_slot14, Object::item_drop14, {513, 200}},
}};

class WindowToggle final : public Actor {
public:
    using Actor::Actor;

    void on_step() override {
        toggle_panel(world_, &world::Panels::open_inventory, platform::Key::i);
    }
};

class SlotBack final : public Actor {
public:
    using Actor::Actor;

    void on_draw(Canvas& canvas) override {
        if (!world_.panels.open_inventory) return;
        // Under the panel, so that only the overlay's copy is seen.
        draw_label(canvas, world_.view_corner() + hint_place(), drop_hint, font::ttfDifiner);
        draw_panel_ground(world_, sprite::exit_icon);
    }

    void on_draw_overlay(Canvas& canvas) override {
        if (!world_.panels.open_inventory) return;
        const auto [width, height] = world_.overlay_size();
        draw_label(canvas, hint_place(), drop_hint, font::ttfDifiner);
        draw_label(canvas, {width / 2, 64}, "Inventory", font::ttfDifiner);
        if (runtime().options.is_desktop()) {
            draw_label(canvas, {width - 64, 38}, "[ESC]", font::fontGUI);
        }
    }

private:
    static constexpr std::string_view drop_hint = "Drop your item here -";

    Vec2 hint_place() const {
        const auto [width, height] = world_.overlay_size();
        return {width / 2, height - 96};
    }
};

/// A part of the window that belongs to one slot.
class CellPart : public Actor {
public:
    // Holds a reference to one element of inventory.slots, so that array must stay where it is.
    // The look-ups are not bounds-checked: the index has to be below slot_count.
    CellPart(World& world, Inventory& inventory, std::size_t index)
        : Actor(world), inventory_(inventory), slot_(inventory.slots[index]), cell_(cells[index]) {}

protected:
    void inventory_item_id() {
        const ItemKind* kind = inventory_.kind(slot_.item);
        // An empty slot or an unknown number changes nothing, so the object and sprite of the last
        // kind, or those from the save, remain.
        if (!kind) return;
        slot_.object = kind->object;
        slot_.item_sprite = kind->icon;
    }

    Inventory& inventory_;
    Slot& slot_;
    const Cell& cell_;
};

class InventorySlot final : public CellPart {
public:
    using CellPart::CellPart;

    void on_step() override {
        // Comes before the clearing, which takes away the kind that this look-up needs. Until this
        // step a slot with a count of 0 still holds its kind, so a unit of that kind put back in
        // the meantime raises it to 1 and keeps the slot.
        inventory_item_id();
        if (slot_.item_stack <= 0) slot_.item = ItemId::none;
    }

    void on_draw(Canvas& canvas) override {
        if (!world_.panels.open_inventory) return;
        const Vec2 place = world_.view_corner() + cell_.place;
        canvas.draw_sprite(sprite::slot_frame, 0, place);
        if (slot_.empty()) return;
        canvas.draw_sprite(slot_.item_sprite, 0, place);

        // The canvas keeps its pen from one draw to the next, so the old one is put back
        // afterwards.
        const platform::Pen before =
            std::exchange(canvas.pen, {.colour = base::white,
                                       .font = world_.fonts.fontAss,
                                       .valign = platform::VAlign::middle});
        canvas.draw_text(place + cell_.count_offset, base::number_to_text(slot_.item_stack));
        canvas.pen = before;
    }
};

/// Lies unseen over its slot, and hands out one unit for each press.
class TakeOutTarget final : public CellPart {
public:
    using CellPart::CellPart;

    void on_step() override { take_place(); }
    void on_room_start() override { take_place(); }

    void on_left_pressed() override {
        // The count is asked for too, since a slot whose last unit has just gone keeps its kind
        // until its next step.
        if (!world_.panels.open_inventory || slot_.empty() || slot_.item_stack <= 0) return;
        // The slot may have taken its kind since its last step.
        inventory_item_id();
        // A save may name any object here.
        if (!inventory_.kind(item_id_of(slot_.object))) return;
        // Not shared, from any slot: the other players' copy could be picked up while the unit is
        // still on this pointer, and go back into this bag as well.
        runtime()
            .stage.create<GroundItem>(slot_.object, runtime().input.room_pointer())
            ->start_drag();
        // Taken off only once the unit hangs on the pointer, so a press that returned earlier
        // costs nothing.
        slot_.item_stack -= 1;
    }

private:
    // Also needed at room start: a persistent part arrives with its position from the last room,
    // which would otherwise hold until its first step.
    void take_place() { position = world_.view_corner() + cell_.place; }
};

// Serves through its box alone: on release, GroundItem asks whether the gap to it is less than 4.
// It keeps its place while the window is closed, and then the open_inventory test in
// GroundItem::let_go() comes first.
class DropTarget final : public Actor {
public:
    using Actor::Actor;

    void on_step() override { take_place(); }
    void on_room_start() override { take_place(); }

private:
    void take_place() { position = world_.view_corner() + drop_target_place; }
};

class DropFrame final : public Actor {
public:
    using Actor::Actor;

    void on_draw(Canvas& canvas) override {
        if (!world_.panels.open_inventory) return;
        canvas.draw_sprite(sprite::drop_frame, 0, world_.view_corner() + drop_target_place);
    }
};

/// Its icon is on the overlay; the instance keeps to the room point beneath, for items to fly at.
class Bag final : public Actor {
public:
    using Actor::Actor;

    void on_create() override { follow_view(); }
    void on_room_start() override { follow_view(); }

    void on_step() override {
        follow_view();
        draw_scale_ = world::approach(draw_scale_, 1, 0.05);
    }

    void on_draw(Canvas&) override {}

    void on_draw_overlay(Canvas&) override {
        if (world_.panels.cover_screen()) return;
        draw_panel_icon(world_, world::HudButton::inventory, sprite_index, draw_scale_);
    }

private:
    void follow_view() { position = bag_place(world_); }

    double draw_scale_ = 0;
};

}  // namespace

// The button's centre is a point on the overlay, and adding the view's corner gives the room point
// beneath: corner (320, 0) and centre (600, 40) give (920, 40).
Vec2 bag_place(const World& world) {
    return world.view_corner() + button_centre(world, world::HudButton::inventory);
}

// The result is relative to the view's corner and is no room point. A slot of 14 or more throws
// std::out_of_range.
Vec2 slot_place(std::size_t slot) {
    return cells.at(slot).place;
}

void define_window(World& world, Inventory& inventory) {
    world.define<WindowToggle>({.id = Object::inventory});
    world.define<SlotBack>({.id = Object::slotback, .depth = depths::panel});
    world.define<DropFrame>({.id = Object::slotDrop, .depth = depths::panel_content});
    world.define<DropTarget>(
        {.id = Object::item_dropslot, .sprite = sprite::drop_frame, .visible = false});
    world.define<Bag>({.id = Object::bag, .sprite = sprite::bag_icon});

    for (std::size_t index = 0; index < slot_count; ++index) {
        world.define<InventorySlot>({.id = cells[index].slot, .depth = depths::panel_content},
                                    std::ref(inventory), index);
        world.define<TakeOutTarget>(
            {.id = cells[index].take_out_target, .sprite = sprite::slot_frame, .visible = false},
            std::ref(inventory), index);
    }
}

// Each call makes a full new set of 33 instances: 5 single parts and 2 for each of the 14 cells.
// Persistence is set on the type first, so that the instance made from it starts out persistent.
void create_window(platform::Stage& stage) {
    const auto create = [&](ObjectId part) {
        stage.set_persistent(part, true);
        stage.create(part);
    };
    for (const ObjectId part : {Object::inventory, Object::slotback, Object::slotDrop,
                                Object::item_dropslot, Object::bag}) {
        create(part);
    }
    for (const Cell& cell : cells) {
        create(cell.slot);
        create(cell.take_out_target);
    }
}

}  // namespace inventory
