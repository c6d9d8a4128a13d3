// Which panels are open. The status panel, the top players and the inventory window each fill the
// screen, so only one of them opens at a time; the touch build's chat panel opens regardless.
#pragma once

#include "base/member.h"
#include "platform/ids.h"
#include "platform/keys.h"

namespace world {

class World;

/// Each flag is written only by its own object: `stats`, `hall_of_fame`, `inventory` and `chat`.
struct Panels {
    bool open_stat = false;
    bool open_high_score = false;
    bool open_inventory = false;
    bool open_chat = false;

    /// The HUD hides, and the player neither attacks nor uses a skill.
    bool cover_screen() const { return open_stat || open_high_score || open_inventory; }
    bool any_open() const { return cover_screen() || open_chat; }
};

/// The step of a screen-filling panel. Its key opens and closes it unless another panel is open or
/// the player is typing; Esc and Backspace always close it. The sticks rest while it is open.
void toggle_panel(World& world, base::Member<Panels, bool> open, platform::Key key);

/// In the world pass: the ground of a screen-filling panel, with the touch build's close mark.
void draw_panel_ground(World& world, platform::SpriteId close_mark);

}  // namespace world
