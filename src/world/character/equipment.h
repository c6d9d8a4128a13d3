// The armor, shoes and accessories, and what wearing them adds. A sheet names what it wears by the
// row of a table; the showcase displays the same rows.
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "platform/ids.h"
#include "world/character/sheet.h"

namespace world {

struct Bonus {
    SheetNumber field = nullptr;
    /// What a tooltip calls it.
    std::string_view word;
    double amount = 0;
};

struct Equipment {
    platform::SpriteId image;
    /// In the order of the tooltip. The places left over have no field.
    std::array<Bonus, 5> bonus_places;
    /// Its figure in the showcase, if it has one.
    platform::ObjectId figure = platform::ObjectId::none;
    std::string_view name;

    std::span<const Bonus> bonuses() const {
        return {bonus_places.begin(), std::ranges::find(bonus_places, nullptr, &Bonus::field)};
    }
};

/// A place on the body, with all that can be worn there.
struct EquipmentTable {
    SheetNumber index;
    std::span<const Equipment> rows;

    /// Null when the sheet's index names no row.
    const Equipment* worn(const CharacterSheet& sheet) const;
};

extern const EquipmentTable armor_table;
extern const EquipmentTable shoes_table;
extern const EquipmentTable accessory_table;
inline constexpr std::array equipment_tables{&armor_table, &shoes_table, &accessory_table};

/// Sets the five bonus fields from what is worn now. They are not sums: where two items name one
/// field, the shoes stand over the armor and the accessory over both.
void apply_equipment(CharacterSheet& sheet);

}  // namespace world
