// Where the HUD's buttons stand on the overlay, and how they look. On the touch build an icon lies
// on a disc, and an on-screen key lies over it.
#pragma once

#include "world/world.h"

namespace world {

enum class HudButton {
    inventory,
    status,
    chat,
    top_players,
    chat_input,
    close,
    health_potion,
    mana_potion,
    skill,
};

/// On this build.
Vec2 button_centre(const World& world, HudButton button);

void draw_disc(Canvas& canvas, Vec2 centre, double radius, Colour colour, double alpha = 1);

/// The icon's first frame or, on the touch build, its second on a grey disc.
void draw_panel_icon(World& world, HudButton button, SpriteId icon, double scale = 1);

}  // namespace world
