#pragma once

#include "platform/fonts.h"

namespace world {

/// The fonts made from the game's glyph strips. Until they are loaded, each is the default font.
struct SpriteFonts {
    platform::FontId fontAssLoad = platform::FontId::none;
    platform::FontId fontAss = platform::FontId::none;
    platform::FontId fontQuanty = platform::FontId::none;
    platform::FontId fontBox = platform::FontId::none;
    platform::FontId fontDamage = platform::FontId::none;
    platform::FontId fontCritical = platform::FontId::none;
    platform::FontId fontHeal = platform::FontId::none;
};

SpriteFonts load_sprite_fonts(platform::Fonts& fonts);

}  // namespace world
