// The fourteen cells that are all the inventory's state. A slot holds any number of units of one
// kind, and is cleared by its next step once they are gone.
#pragma once

#include <array>
#include <span>

#include "world/links.h"

namespace inventory {

/// A kind of item. Kind k lies on the ground as object 60 + k.
enum class ItemId : int { none = -1 };

inline constexpr int first_item_object = 60;

constexpr ItemId item_id_of(platform::ObjectId ground_item) {
    const int number = platform::to_number(ground_item);
    return number < first_item_object ? ItemId::none : ItemId{number - first_item_object};
}

struct Slot {
    ItemId item = ItemId::none;
    double item_stack = 0;
    /// Both follow from `item` in the slot's step, and outlast it when the slot empties.
    platform::ObjectId object = platform::ObjectId::none;
    platform::SpriteId item_sprite = platform::SpriteId::none;

    bool empty() const { return item == ItemId::none; }
};

inline constexpr std::size_t slot_count = 14;
using Slots = std::array<Slot, slot_count>;

/// One unit goes to every slot that holds its kind, else to the first empty one, else nowhere.
void inventory_add(Slots& slots, ItemId kind);
/// The same, but it takes the place that it would find once the units `ahead` had gone in first,
/// and they stay where they are. False when it found no place, and then nothing changes.
bool inventory_add_behind(Slots& slots, ItemId kind, std::span<const ItemId> ahead);

/// Takes each ingredient from the first slot that holds enough of it, or nothing at all.
[[nodiscard]] bool take_recipe(Slots& slots, std::span<const world::Ingredient> recipe);

}  // namespace inventory
