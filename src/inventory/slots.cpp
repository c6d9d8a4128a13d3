#include "inventory/slots.h"

#include <algorithm>
#include <vector>

namespace inventory {
namespace {

/// Each slot that holds the kind, else the first empty one, else none.
std::vector<std::size_t> places_for(const Slots& slots, ItemId kind) {
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].item == kind) places.push_back(i);
    }
    const auto empty = std::ranges::find_if(slots, &Slot::empty);
    if (places.empty() && empty != slots.end()) places.push_back(empty - slots.begin());
    return places;
}

void place(Slots& slots, ItemId kind, std::span<const std::size_t> places) {
    for (const std::size_t i : places) {
        Slot& slot = slots[i];
        if (slot.item == kind) {
            slot.item_stack += 1;
        } else {
            slot.item = kind;
            // Not one more: an empty slot keeps whatever count it was left with, even a save's.
            slot.item_stack = 1;
        }
    }
}

}  // namespace

void inventory_add(Slots& slots, ItemId kind) {
    place(slots, kind, places_for(slots, kind));
}

bool inventory_add_behind(Slots& slots, ItemId kind, std::span<const ItemId> ahead) {
    Slots after = slots;
    for (const ItemId unit : ahead) inventory_add(after, unit);
    // Only empty slots fill, so each of these is empty or holds the kind here too.
    const std::vector<std::size_t> places = places_for(after, kind);
    place(slots, kind, places);
    return !places.empty();
}

bool take_recipe(Slots& slots, std::span<const world::Ingredient> recipe) {
    Slots after = slots;
    for (const world::Ingredient& ingredient : recipe) {
        Slot* payer = std::ranges::find_if(after, [&](const Slot& slot) {
            return slot.item == item_id_of(ingredient.item) && slot.item_stack >= ingredient.amount;
        });
        if (payer == after.end()) return false;
        payer->item_stack -= ingredient.amount;
    }
    slots = after;
    return true;
}

}  // namespace inventory
