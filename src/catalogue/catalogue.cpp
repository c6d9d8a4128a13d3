/*
 * Registers loot with the inventory and the flying scroll with the world. Ordinary items come from
 * a table and share one class, while the shield has a class of its own and collides with the bag.
 * The scroll is an object without a kind of its own: it borrows that of the torn scroll, which the
 * inventory must know beforehand.
 */
#include "catalogue/catalogue.h"

#include "catalogue/flying_items.h"

namespace catalogue {
namespace {

using inventory::ItemKind;
using world::Object;
namespace sprite = world::sprite;

// Each row holds an object, its name and its sprite. A row is all that an item without special
// behaviour needs.
constexpr ItemKind item_kinds[] = {
    {Object::item_opal, "Opal", sprite::spr_item_opal},
    {Object::item_bat_wing, "Bat Wing", sprite::spr_item_bat_wing},
    {Object::item_apple, "Apple", sprite::spr_item_apple},
    {Object::item_forbidden_stone, "Forbidden Stone", sprite::spr_item_forbidden_stone},
    {Object::item_rough_skin, "Rough Skin", sprite::spr_item_rough_skin},
    {Object::item_fabric, "Fabric", sprite::spr_item_fabric},
    {Object::item_cook_book, "Cook Book", sprite::spr_item_cook_book},
    {Object::item_card, "Card", sprite::spr_item_card},
    {Object::item_mushroom, "Mushroom", sprite::spr_item_mushroom},
    {Object::item_red_herb, "Red Herb", sprite::spr_item_red_herb},
    {Object::item_poison_mushroom, "Poison Mushroom", sprite::spr_item_poison_mushroom},
    {Object::item_green_herb, "Green Herb", sprite::spr_item_green_herb},
    {Object::item_magic_dust, "Magic Dust", sprite::spr_item_magic_dust},
    {Object::item_axe, "Axe", sprite::spr_item_axe},
    {Object::item_warrior_helmet, "Warrior Helmet", sprite::spr_item_warrior_helmet},
};

// Stands apart from the table because the loop over the table gives each row the class
// `GroundItem`.
constexpr ItemKind old_shield{Object::item_old_shield, "Old Shield", sprite::spr_item_old_shield};

}  // namespace

void define_catalogue(world::World& world, inventory::Inventory& inventory) {
    for (const ItemKind& kind : item_kinds) inventory.define_kind<inventory::GroundItem>(kind);
    inventory.define_kind<OldShield>(old_shield, {Object::bag});

    // Nothing here defines this kind, so it has to exist before the call; the pointer is
    // dereferenced at once.
    const ItemKind& torn_scroll = *inventory.kind(inventory::item_id_of(Object::item_torn_scroll));
    world.define<FlyingScroll>({.id = Object::item_flying_scroll,
                                .sprite = sprite::spr_item_flying_scroll,
                                .collides_with = {Object::bag}},
                               std::ref(inventory), std::cref(torn_scroll));
}

}  // namespace catalogue
