/*
 * Turns the slots into stored numbers and back through one table, whose rows each give a key
 * prefix and the way to read and write one member of Slot. load() and save() walk the same table
 * and keys, so they cannot drift apart.
 */
#include "inventory/slot_storage.h"

#include <cmath>
#include <string_view>

#include "base/member.h"
#include "client/storage.h"

namespace inventory {
namespace {

constexpr std::string_view section = "Items";

/// A member of `Slot` as the number that is stored for it.
struct Field {
    std::string_view key_prefix;
    double (*get)(const Slot&);
    void (*set)(Slot&, double);
};

// The member is a template argument because the lambdas must capture nothing to become the plain
// function pointers of Field.
template <class Id, base::Member<Slot, Id> member>
constexpr Field id_field(std::string_view key_prefix) {
    return {key_prefix,
            [](const Slot& slot) -> double { return platform::to_number(slot.*member); },
            [](Slot& slot, double number) { slot.*member = platform::to_id<Id>(number); }};
}

/// In the order of the save.
constexpr Field fields[] = {
    id_field<ItemId, &Slot::item>("Slot"),
    {"Stack", [](const Slot& slot) { return slot.item_stack; },
     [](Slot& slot, double number) { slot.item_stack = std::trunc(number); }},
    id_field<platform::ObjectId, &Slot::object>("Object"),
    id_field<platform::SpriteId, &Slot::item_sprite>("Sprite"),
};

}  // namespace

SlotStorage::SlotStorage(client::Storage& storage) : storage_(storage) {
    // The key array gets its size from the header, apart from the table; a row added without
    // raising that count stops the build.
    static_assert(std::size(fields) == field_count);
    for (std::size_t field = 0; field < field_count; ++field) {
        for (std::size_t slot = 0; slot < slot_count; ++slot) {
            // Index 0 gives Slot1, Stack1, Object1 and Sprite1. With other names, what is already
            // saved would not be found.
            keys_[field][slot] = std::string(fields[field].key_prefix) + std::to_string(slot + 1);
        }
    }
}

Slots SlotStorage::load() const {
    Slots slots;
    for (std::size_t field = 0; field < field_count; ++field) {
        for (std::size_t slot = 0; slot < slot_count; ++slot) {
            // A missing key reads as a text.
            const auto stored = storage_.orx_ini_player_read(section, keys_[field][slot]);
            // Only the type and finiteness are tested: a stack of -3 loads as it is, and the
            // slot's first step then clears its kind.
            if (stored.is_real() && std::isfinite(stored.real())) {
                fields[field].set(slots[slot], stored.real());
            }
        }
    }
    return slots;
}

void SlotStorage::save(const Slots& slots) {
    for (std::size_t field = 0; field < field_count; ++field) {
        for (std::size_t slot = 0; slot < slot_count; ++slot) {
            storage_.orx_ini_player_write(section, keys_[field][slot],
                                          fields[field].get(slots[slot]));
        }
    }
}

}  // namespace inventory
