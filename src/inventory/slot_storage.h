// The slots in the player's storage: section "Items", with the keys "SlotN", "StackN", "ObjectN"
// and "SpriteN" for slot N.
#pragma once

#include <array>
#include <string>

#include "inventory/slots.h"

namespace client {
class Storage;
}

namespace inventory {

class SlotStorage {
public:
    explicit SlotStorage(client::Storage& storage);

    /// A key that is missing, or holds no finite number, loads as that of a new slot.
    Slots load() const;
    /// Writes every key; the client sends those that changed.
    void save(const Slots& slots);

private:
    static constexpr std::size_t field_count = 4;

    client::Storage& storage_;
    /// Built once, since they are written in every frame.
    std::array<std::array<std::string, slot_count>, field_count> keys_;
};

}  // namespace inventory
