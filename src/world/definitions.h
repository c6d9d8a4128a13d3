// A file that holds objects keeps their classes to itself and offers one function that defines
// their types. The world calls them all, once.
#pragma once

namespace world {

class World;

void define_play_kit(World& world);

}  // namespace world
