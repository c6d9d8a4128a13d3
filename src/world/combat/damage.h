// What a projectile does to what it hits. Enemies and, in the arena, players go by the same table.
#pragma once

#include <vector>

#include "platform/ids.h"
#include "platform/random.h"

namespace world {

struct Attacker {
    double pow = 0;
    double intelligence = 0;
    /// In percent.
    double crit = 0;
};

std::vector<platform::ObjectId> projectiles_that_hurt_enemies();
std::vector<platform::ObjectId> projectiles_that_hurt_players();

/// Finite and never below 0, whatever numbers another player claims to have. 0 for an object that
/// is no projectile.
double roll_damage(platform::ObjectId projectile, const Attacker& attacker,
                   platform::Random& random);

}  // namespace world
