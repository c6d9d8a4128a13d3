#include "world/combat/damage.h"

#include <algorithm>

#include "world/helpers.h"
#include "world/objects.h"

namespace world {
namespace {

using platform::ObjectId;

struct DamageRule {
    ObjectId projectile;
    /// A spell deals so many times the intelligence and is never critical. All else deals the
    /// power, doubled by a critical hit, plus the bonus.
    double spell_factor = 0;
    double bonus = 0;
    bool hurts_players = true;
};

constexpr DamageRule damage_rules[] = {
    {.projectile = Object::weapon_paladin},
    {.projectile = Object::archer_arrow},
    {.projectile = Object::arrow_skill, .bonus = 50},
    {.projectile = Object::wizard_orb, .spell_factor = 2},
    {.projectile = Object::wizard_metor_skill, .spell_factor = 4},
    {.projectile = Object::barbarian_axe},
    {.projectile = Object::barbarian_skill, .bonus = 30, .hurts_players = false},
};

/// Far beyond any character's hit points, and small enough that a sum of hits stays exact.
constexpr double max_damage = 1e9;

double unbounded_damage(const DamageRule& rule, const Attacker& attacker,
                        platform::Random& random) {
    if (rule.spell_factor > 0) return rule.spell_factor * attacker.intelligence;
    return attacker.pow * (chance_ext(random, attacker.crit) ? 2 : 1) + rule.bonus;
}

}  // namespace

std::vector<ObjectId> projectiles_that_hurt_enemies() {
    std::vector<ObjectId> all;
    for (const DamageRule& rule : damage_rules) all.push_back(rule.projectile);
    return all;
}

std::vector<ObjectId> projectiles_that_hurt_players() {
    std::vector<ObjectId> some;
    for (const DamageRule& rule : damage_rules) {
        if (rule.hurts_players) some.push_back(rule.projectile);
    }
    return some;
}

double roll_damage(ObjectId projectile, const Attacker& attacker, platform::Random& random) {
    const auto* rule = std::ranges::find(damage_rules, projectile, &DamageRule::projectile);
    if (rule == std::end(damage_rules)) return 0;
    const double damage = base::finite_or(unbounded_damage(*rule, attacker, random), 0);
    return std::clamp(damage, 0.0, max_damage);
}

}  // namespace world
