// The player's loot. An item lies in the world until a click puts its unit into the slots; the
// window takes units out again, to be dragged back or dropped for everyone. This class owns the
// slots, knows every kind of item, and is what the world sees of it all.
#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "inventory/holding.h"
#include "inventory/slot_storage.h"
#include "inventory/slots.h"
#include "world/world.h"

namespace inventory {

struct ItemKind {
    platform::ObjectId object;
    std::string_view name;
    /// On the ground as in a slot.
    platform::SpriteId icon;

    constexpr ItemId item_id() const { return item_id_of(object); }
};

class Inventory final : public world::InventoryLink {
public:
    /// Defines the inventory's objects and the kinds 0 to 14.
    explicit Inventory(world::World& world);

    Slots slots;
    Holding holding;

    /// Defines the kind's ground item, of the class T. The row must outlive the inventory.
    template <class T>
    void define_kind(const ItemKind& kind,
                     const std::vector<platform::ObjectId>& collides_with = {}) {
        kinds_[kind.item_id()] = &kind;
        world_.define_shareable<T>(
            {.id = kind.object, .sprite = kind.icon, .collides_with = collides_with},
            std::ref(*this), std::cref(kind));
    }
    /// Null for a number that is no kind.
    const ItemKind* kind(ItemId item) const;
    /// Those of every kind that are a T, kind by kind.
    template <class T>
    void for_each_item(auto&& visit) const {
        for (const auto& [item, kind] : kinds_) {
            world_.runtime.stage.for_each<T>(kind->object, visit);
        }
    }

    void enter_world() override;
    void save_inventory_database() override { storage_.save(slots); }
    bool pay(std::span<const world::Ingredient> recipe) override {
        return take_recipe(slots, recipe);
    }

private:
    world::World& world_;
    SlotStorage storage_;
    std::map<ItemId, const ItemKind*> kinds_;
};

}  // namespace inventory
