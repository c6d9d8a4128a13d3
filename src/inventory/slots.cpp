#include "inventory/slots.h"

#include <algorithm>

namespace inventory {

bool inventory_add(Slots& slots, ItemId kind) {
    bool placed = false;
    for (Slot& slot : slots) {
        if (slot.item != kind) continue;
        slot.item_stack += 1;
        placed = true;
    }
    if (placed) return true;

    Slot* slot = std::ranges::find_if(slots, &Slot::empty);
    if (slot == slots.end()) return false;
    slot->item = kind;
    // Not one more: an empty slot keeps whatever count it was left with, even a save's.
    slot->item_stack = 1;
    return true;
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
