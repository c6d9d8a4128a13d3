/*
 * Holds the tables of wearable items and turns the rows that a sheet names into its five bonus
 * fields. Each table ties one index field of the sheet to its rows, and `worn` looks the row up.
 * `apply_equipment` clears the bonuses and then assigns those of each worn item in the order of
 * `equipment_tables`, so it must run again after an index changes and before totals are computed
 * from the bonuses.
 */
#include "world/character/equipment.h"

#include <cmath>

#include "world/objects.h"
#include "world/resources.h"

namespace world {
namespace {

using namespace sprite;

/// `power(12)` is the bonus "+12 Pow".
struct BonusKind {
    SheetNumber field;
    std::string_view word;

    constexpr Bonus operator()(double amount) const { return {field, word, amount}; }
};

// Field and word need not match: hp(100) sets `eq_vit` to 100 but reads as "HP".
constexpr BonusKind power{&CharacterSheet::eq_pow, "Pow"};
constexpr BonusKind hp{&CharacterSheet::eq_vit, "HP"};
constexpr BonusKind mana{&CharacterSheet::eq_int, "Mana"};
constexpr BonusKind spd{&CharacterSheet::eq_spd, "Spd"};
constexpr BonusKind crit{&CharacterSheet::eq_crit, "Crit"};

// clang-format off
constexpr Equipment armors[] = {
    {spr_equip_armor, {hp(100)}, Object::equip_armor, "Armor"},
    {spr_equip_iron_suit, {crit(17), power(5), hp(200)}, Object::equip_iron_suit, "Iron Suit"},
    {spr_equip_heavy_armor, {hp(400)}, Object::equip_heavy_armor, "Heavy Armor"},
    {spr_equip_burning_armor, {spd(2), hp(-100), mana(30)},
     Object::equip_burning_armor, "Burning Armor"},
    {spr_equip_nature_armor, {hp(100), spd(1), mana(80)},
     Object::equip_nature_armor, "Nature Armor"},
    {spr_equip_leather_armor, {spd(1), mana(30), hp(100)},
     Object::equip_leather_armor, "Leather Armor"},
    {spr_equip_void_armor, {power(1), crit(1), spd(10), hp(500), mana(20)},
     Object::equip_void_armor, "Void Armor"},
    {spr_equip_forbidden_armor, {crit(10), mana(50), hp(200), power(25)},
     Object::equip_forbidden_armor, "Forbidden Armor"},
};

// A sheet stores the position of a row, and the save keeps it: 2 means the Void Boots. New rows
// belong at the end, since moving one changes what existing characters wear.
constexpr Equipment shoes[] = {
    {spr_equip_boots, {spd(1)}, Object::equip_boots, "Boots"},
    {spr_equip_heavy_boots, {hp(50), mana(10)}, Object::equip_heavy_boots, "Heavy Boots"},
    {spr_equip_void_boots, {spd(12), crit(3)}, Object::equip_void_boots, "Void Boots"},
    {spr_equip_leather_boots, {mana(40), hp(60), power(12)},
     Object::equip_leather_boots, "Leather Boots"},
    {spr_equip_burning_boots, {hp(-50), crit(5), mana(20), power(23)},
     Object::equip_burning_boots, "Burning Boots"},
    {spr_equip_iron_boots, {crit(7), power(10)}, Object::equip_iron_boots, "Iron Boots"},
    {spr_equip_nature_boots, {spd(1), power(16)}, Object::equip_nature_boots, "Nature Boots"},
    {spr_equip_forbidden_boots, {spd(2), crit(10), power(25)},
     Object::equip_forbidden_boots, "Forbidden Boots"},
};

// The last five rows give only an image and a bonus, so they keep the default figure `none` and
// have no name.
constexpr Equipment accessories[] = {
    {spr_equip_silver_ring, {power(12), spd(1), crit(5)}, Object::equip_silver_ring, "Silver Ring"},
    {spr_equip_ore_ring, {power(2), spd(2), crit(5)}, Object::equip_ore_ring, "Ore Ring"},
    {spr_equip_angel_ring, {hp(300)}, Object::equip_angel_ring, "Angel Ring"},
    {spr_equip_nature_ring, {hp(150), mana(50)}, Object::equip_nature_ring, "Nature Ring"},
    {spr_equip_demon_ring, {crit(20), power(5), hp(320)}, Object::equip_demon_ring, "Demon Ring"},
    {spr_equip_obsidian_ring, {hp(150)}, Object::equip_obsidian_ring, "Obsidian Ring"},
    {spr_equip_gold_amulet, {mana(50), crit(5), hp(-50)}, Object::equip_gold_amulet, "Gold Amulet"},
    {spr_equip_fang_necklace, {power(20)}},
    {spr_equip_heart_locket, {hp(500)}},
    {spr_equip_moon_pendant, {mana(200)}},
    {spr_equip_feather_charm, {spd(5)}},
    {spr_equip_eye_talisman, {crit(15)}},
};
// clang-format on

}  // namespace

// The `extern` declarations in the header give these tables external linkage; `constexpr` alone
// would keep them local to this file.
constexpr EquipmentTable armor_table{&CharacterSheet::equipment_armor, armors};
constexpr EquipmentTable shoes_table{&CharacterSheet::equipment_shoes, shoes};
constexpr EquipmentTable accessory_table{&CharacterSheet::equipment_acce, accessories};

const Equipment* EquipmentTable::worn(const CharacterSheet& sheet) const {
    const double row = sheet.*index;
    // Refuses negative, fractional and too large numbers, and NaN, which fails every comparison.
    // This must come before the cast, which is undefined for a double out of range. Of the twelve
    // accessories, 11 is the last; 12, -1 and 2.5 give null.
    const bool listed =
        row >= 0 && row < static_cast<double>(rows.size()) && row == std::trunc(row);
    return listed ? &rows[static_cast<std::size_t>(row)] : nullptr;
}

void apply_equipment(CharacterSheet& sheet) {
    // Without this, the bonus of an item that was taken off would stay. It also lets the keeper
    // repeat the call in every step with the same result.
    for (const BonusKind& kind : {power, hp, mana, spd, crit}) sheet.*kind.field = 0;
    for (const EquipmentTable* table : equipment_tables) {
        const Equipment* worn = table->worn(sheet);
        if (!worn) continue;
        // Assigns even a lower amount: Iron Suit, Iron Boots and Angel Ring together give crit 7,
        // not 17 or 24, power 10 and hp 300.
        for (const Bonus& bonus : worn->bonuses()) sheet.*bonus.field = bonus.amount;
    }
}

}  // namespace world
