// The local player's character. Base values are saved (character/save.h); the equipment's bonuses
// and the totals are worked out from them as the game runs.
#pragma once

#include "base/member.h"

namespace world {

enum class CharacterClass { none, wizard, paladin, archer, barbarian };

inline constexpr double no_equipment = -1;
inline constexpr double max_level = 300;
/// The service's list of the top players, which holds each one's level.
inline constexpr int high_score_id = 1617;

/// As made, it is the sheet of a new account.
struct CharacterSheet {
    CharacterClass character = CharacterClass::none;
    double hp = 100;
    double maxhp = 100;
    double mana = 38;
    double maxmana = 38;
    /// Experience toward the next level, and what that level needs.
    double expr = 0;
    double maxexpr = 10;
    double lvl = 1;

    double pow = 12;
    double vit = 0;
    double intelligence = 1;
    /// Attack speed.
    double bspeed = 0;
    /// The chance of a critical hit, in percent.
    double crit = 0;

    /// Free points, and what the next step of each stat costs.
    double up_points = 10;
    double pow_points = 1;
    double vit_points = 1;
    double int_points = 1;
    double speed_points = 1;
    double crit_points = 1;

    /// Rows of the equipment tables. A save may hold any number here.
    double weapon_equip = 0;
    double equipment_armor = no_equipment;
    double equipment_acce = no_equipment;
    double equipment_shoes = no_equipment;

    double health_pots = 10;
    double mana_pots = 10;

    /// Weapon levels; not saved.
    int wep_wizard = 0;
    int wep_paladin = 0;
    int wep_archer = 0;
    int wep_barbarian = 0;

    /// The equipment's bonuses: `eq_vit` adds to hit points, `eq_int` to mana.
    double eq_pow = 0;
    double eq_vit = 0;
    double eq_int = 0;
    double eq_spd = 0;
    double eq_crit = 0;

    double total_pow = 0;
    double total_spd = 0;
    double total_crit = 0;
    double total_hp = 0;
    double total_maxhp = 0;
    double total_mana = 0;
    double total_maxmana = 0;
    /// Nothing adds to these two.
    double total_vit = 0;
    double total_int = 0;

    /// Gains one level if the experience is there, and says whether it did.
    bool level_up();
    void compute_totals();
};

/// One of a sheet's numbers, as a table row names it.
using SheetNumber = base::Member<CharacterSheet, double>;

}  // namespace world
