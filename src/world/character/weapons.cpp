/*
 * Finds the sprite for the hand by using the weapon level of the sheet's class as an index into
 * that class's table. A level outside the table gives nothing rather than a nearby weapon.
 */
#include "world/character/weapons.h"

#include <span>
#include <utility>

#include "world/resources.h"

namespace world {
namespace {

using namespace sprite;
using platform::SpriteId;

// Position in a table is the weapon level, so a new weapon goes at the end. Staffs cover levels 0
// to 6, the other tables 0 to 5.
constexpr SpriteId staffs[] = {spr_wizard_init_staff, spr_wizard_staff_1, spr_wizard_staff_2,
                               spr_wizard_staff_3,    spr_wizard_staff_4, spr_wizard_staff_5,
                               spr_wizard_staff_6};
constexpr SpriteId swords[] = {spr_paladin_init_sword, spr_paladin_sword_1, spr_paladin_sword_2,
                               spr_paladin_sword_3,    spr_paladin_sword_4, spr_paladin_sword_5};
constexpr SpriteId bows[] = {spr_archer_bow_0, spr_archer_bow_1, spr_archer_bow_2,
                             spr_archer_bow_3, spr_archer_bow_4, spr_archer_bow_5};
constexpr SpriteId axes[] = {spr_barbarian_init_axe, spr_barbarian_axe_1, spr_barbarian_axe_2,
                             spr_barbarian_axe_3,    spr_barbarian_axe_4, spr_barbarian_axe_5};

std::optional<SpriteId> at_level(std::span<const SpriteId> weapons, int level) {
    // std::cmp_greater_equal compares the signed level with the unsigned size by value, without
    // converting either.
    if (level < 0 || std::cmp_greater_equal(level, weapons.size())) return std::nullopt;
    return weapons[level];
}

}  // namespace

std::optional<SpriteId> class_weapon(const CharacterSheet& sheet) {
    switch (sheet.character) {
        case CharacterClass::wizard: return at_level(staffs, sheet.wep_wizard);
        case CharacterClass::paladin: return at_level(swords, sheet.wep_paladin);
        case CharacterClass::archer: return at_level(bows, sheet.wep_archer);
        case CharacterClass::barbarian: return at_level(axes, sheet.wep_barbarian);
        case CharacterClass::none:
            // Without a class, any index but exactly 0 ends in nullopt.
            if (sheet.weapon_equip == 0) return spr_no_weapon;
            break;
    }
    return std::nullopt;
}

}  // namespace world
