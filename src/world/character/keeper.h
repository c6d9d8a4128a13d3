// `GLOBAL`, the keeper of the character: it loads the sheet on entering the world, and in every
// frame levels up, works out the totals and saves.
#pragma once

namespace world {

class World;

/// Saves the character, where it stands, and its inventory. Nothing before the world is entered.
void save_progress(World& world);

}  // namespace world
