#pragma once

namespace world {

/// What the game reports to the service, which answers whether there is a newer one.
inline constexpr double game_version = 1;

}  // namespace world
