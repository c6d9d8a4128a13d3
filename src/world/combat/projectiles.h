// The flying objects of the attacks. Each client moves its own copy, and the first copy that hits
// something ends the projectile everywhere. The damage is the business of whatever is hit.
#pragma once

#include "world/world.h"

namespace world {

/// Sends off a projectile of the local player, for everyone in the room. It flies in `direction`
/// and is drawn turned by `angle`.
void launch(World& world, ObjectId projectile, Vec2 from, double direction, double angle);

/// The player whose attack it is.
client::PlayerId owner_of(const platform::Instance& projectile);

}  // namespace world
