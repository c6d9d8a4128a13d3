// The ways from room to room: the portal, the four class pads and the seven passages. They do
// nothing themselves; the player who touches one asks here where it leads.
#pragma once

#include <optional>
#include <span>

#include "world/world.h"

namespace world {

struct Way {
    ObjectId object;
    RoomId from;
    RoomId to;
    /// Without one, the player arrives at what was the centre of the room it left.
    std::optional<Vec2> arrival;
    /// The class that a pad gives.
    std::optional<CharacterClass> character;
};

std::span<const Way> all_ways();
/// Null when the object leads nowhere from that room.
const Way* find_way(ObjectId object, RoomId from);

}  // namespace world
