// Ways of drawing that the game's objects share. Each leaves the pen as it found it.
#pragma once

#include <string_view>

#include "platform/runtime.h"

namespace world {

/// Fills the area with a frame of the sprite: its corners as they are, its centre stretched, and
/// each edge stretched from the one row or column of pixels next to the top or left corner.
void draw_panel(platform::Runtime& runtime, platform::SpriteId sprite, double frame,
                const base::Rect& area, double corner);

/// A black ellipse one sprite's height below `position`, as wide as the sprite plus `extra`.
void draw_shadow(platform::Runtime& runtime, base::Vec2 position, double alpha,
                 platform::SpriteId sprite, double extra);

/// The instance floating over its shadow, `bob` pixels off its rest.
void draw_bobbing(const platform::Instance& instance, double bob, double scale = 1);

/// A text centred on the point both ways.
void draw_label(platform::Canvas& canvas, base::Vec2 centre, std::string_view text,
                platform::FontId font, base::Colour colour = base::white, double alpha = 1);

}  // namespace world
