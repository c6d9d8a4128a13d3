#pragma once

#include <vector>

#include "support/rig.h"
#include "world/resources.h"

namespace games {

/// The game's assets with more objects in the arena, for trying those that no room places.
inline platform::Assets arena_with(const std::vector<platform::Placement>& objects) {
    platform::Assets assets = support::game_assets();
    auto& placements = assets.rooms.at(platform::to_number(world::room::rm_pvp_room)).placements;
    placements.insert(placements.end(), objects.begin(), objects.end());
    return assets;
}

}  // namespace games
