/*
 * Sets up the inventory for a world: the constructor defines the window's objects and a ground
 * item for every row of the table, and enter_world() later loads the slots and creates the window.
 * What is defined here keeps references to this Inventory and to the rows, so both must stay where
 * they are.
 */
#include "inventory/inventory.h"

#include "client/client.h"
#include "inventory/ground_item.h"
#include "inventory/window.h"

namespace inventory {
namespace {

using world::Object;
namespace sprite = world::sprite;

// A kind's number comes from its object id and not from its row: object 63 is kind 3 wherever it
// stands.
constexpr ItemKind item_kinds[] = {
    {Object::item_torn_scroll, "Torn Scroll", sprite::spr_item_torn_scroll},
    {Object::item_wood_ring, "Wooden Ring", sprite::spr_item_wood_ring},
    {Object::item_leaf, "Leaf", sprite::spr_item_leaf},
    {Object::item_bone, "Bone", sprite::spr_item_bone},
    {Object::item_berry, "Berry", sprite::spr_item_berry},
    {Object::item_wood, "Wood", sprite::spr_item_wood},
    {Object::item_oak_wood, "Oak Wood", sprite::spr_item_oak_wood},
    {Object::item_bat_tongue, "Bat Tongue", sprite::spr_item_bat_tongue},
    {Object::item_clover, "Clover", sprite::spr_item_clover},
    {Object::item_pou, "Pou", sprite::spr_item_pou},
    {Object::item_dagger, "Dagger", sprite::spr_item_dagger},
    {Object::item_void_ruby, "Void Ruby", sprite::spr_item_void_ruby},
    {Object::item_garlet, "Garlet", sprite::spr_item_garlet},
    {Object::item_stick_bow, "Stick Bow", sprite::spr_item_stick_bow},
    {Object::item_tooth, "Tooth", sprite::spr_item_tooth},
};

}  // namespace

Inventory::Inventory(world::World& world)
    : holding(world), world_(world), storage_(world.client.storage) {
    define_window(world, *this);
    for (const ItemKind& kind : item_kinds) define_kind<GroundItem>(kind);
}

const ItemKind* Inventory::kind(ItemId item) const {
    const auto found = kinds_.find(item);
    return found == kinds_.end() ? nullptr : found->second;
}

void Inventory::enter_world() {
    // This assigns into the same array, so references that window parts hold to single slots stay
    // good.
    slots = storage_.load();
    create_window(world_.runtime.stage);
}

}  // namespace inventory
