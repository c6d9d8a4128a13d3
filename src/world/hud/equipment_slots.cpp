// The four slots of the status panel, which show the weapon and what is worn.
#include <functional>

#include "world/character/equipment.h"
#include "world/character/weapons.h"
#include "world/definitions.h"
#include "world/depths.h"
#include "world/world.h"

namespace world {
namespace {

// One row per slot. The table says which index in the character sheet the slot reads and how to
// find the piece worn.
struct WornSlot {
    ObjectId object;
    const EquipmentTable* table;
    SpriteId frame;
    /// From the middle of the screen's left edge.
    Vec2 offset;
};

constexpr WornSlot worn_slots[] = {
    {Object::armor_slot, &armor_table, sprite::spr_armor_slot, {176, 0}},
    {Object::acce_slot, &accessory_table, sprite::spr_acce_slot, {256, 0}},
    {Object::shoes_slot, &shoes_table, sprite::spr_shoes_slot, {176, 80}},
};

// The slots draw in the world pass, so a place on the screen needs the view's corner added. With
// that corner at (100, 50) and an overlay 360 high, the offset (176, 80) gives (276, 310).
Vec2 slot_place(const World& world, Vec2 offset) {
    return world.view_corner() + Vec2{0, world.overlay_size().y / 2} + offset;
}

class EquipmentSlot final : public Actor {
public:
    EquipmentSlot(World& world, const WornSlot& slot) : Actor(world), slot_(slot) {}

    void on_draw(Canvas& canvas) override {
        if (!world_.panels.open_stat) return;
        const Vec2 place = slot_place(world_, slot_.offset);
        // The frame goes by the index alone, while the picture needs worn to find a piece; a null
        // result leaves just the frame.
        const bool empty = world_.sheet.*slot_.table->index == no_equipment;
        canvas.draw_sprite(slot_.frame, empty ? 0 : 1, place);
        if (const Equipment* worn = slot_.table->worn(world_.sheet)) {
            canvas.draw_sprite(worn->image, 0, place);
        }
    }

private:
    // Refers to a row of worn_slots, which lasts as long as the program; std::cref in
    // define_equipment_slots hands the row over without copying it.
    const WornSlot& slot_;
};

class SwordSlot final : public Actor {
public:
    using Actor::Actor;

    void on_step() override {
        const CharacterClass character = world_.sheet.character;
        // Until a weapon has been found, the frame is numbered by the class. The test sees the
        // sprite of the step before, so the frame turns to 0 one step after the first weapon
        // appears.
        frame_ = weapon_sprite_ == SpriteId::none ? static_cast<int>(character) : 0;
        // Whatever a classless figure holds in the world, this slot shows no weapon for it.
        if (character == CharacterClass::none) return;
        // An empty result keeps the last weapon shown.
        weapon_sprite_ = class_weapon(world_.sheet).value_or(weapon_sprite_);
    }

    void on_draw(Canvas& canvas) override {
        if (!world_.panels.open_stat) return;
        const Vec2 place = slot_place(world_, {96, 0});
        canvas.draw_sprite(sprite::spr_weapon_slot, frame_, place);
        canvas.draw_sprite(weapon_sprite_, 0, place);
    }

private:
    int frame_ = 0;
    SpriteId weapon_sprite_ = SpriteId::none;
};

}  // namespace

void define_equipment_slots(World& world) {
    world.define<SwordSlot>({.id = Object::sword_slot, .depth = depths::panel_content});
    for (const WornSlot& slot : worn_slots) {
        world.define<EquipmentSlot>({.id = slot.object, .depth = depths::panel_content},
                                    std::cref(slot));
    }
}

}  // namespace world
