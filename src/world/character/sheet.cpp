/*
 * Raises the character by one level a call and adds the equipment's bonuses to the base values.
 * The totals go stale until compute_totals runs again.
 */
#include "world/character/sheet.h"

namespace world {

bool CharacterSheet::level_up() {
    if (expr < maxexpr) return false;
    lvl += 1;
    // Surplus experience carries over: 25 against 10 leaves 15 toward 60.
    expr -= maxexpr;
    maxexpr += 50;
    mana += 4;
    maxmana += 4;
    up_points += 10;
    const double health = character == CharacterClass::barbarian ? 18 : 8;
    hp += health;
    maxhp += health;
    return true;
}

void CharacterSheet::compute_totals() {
    total_pow = pow + eq_pow;
    total_spd = bspeed + eq_spd;
    total_crit = crit + eq_crit;
    total_hp = hp + eq_vit;
    total_maxhp = maxhp + eq_vit;
    total_mana = mana + eq_int;
    total_maxmana = maxmana + eq_int;
}

}  // namespace world
