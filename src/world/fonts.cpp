/*
 * Builds one string of characters and turns each glyph strip into a font with it, so the strips
 * must all hold their glyphs in the same order.
 */
#include "world/fonts.h"

#include <string>

#include "world/resources.h"

namespace world {

SpriteFonts load_sprite_fonts(platform::Fonts& fonts) {
    std::string characters;
    // Leaves 93 characters: the 94 from '!' to '~' in ASCII, less the double quote. The space is
    // not among them.
    for (char character = '!'; character <= '~'; ++character) {
        if (character != '"') characters += character;
    }
    const auto load = [&](platform::SpriteId strip) { return fonts.add(strip, characters, 0.5); };
    return {
        .fontAssLoad = load(sprite::spr_glyphs_load),
        .fontAss = load(sprite::spr_glyphs_text),
        .fontQuanty = load(sprite::spr_glyphs_load),
        .fontBox = load(sprite::spr_glyphs_box),
        .fontDamage = load(sprite::spr_glyphs_damage),
        .fontCritical = load(sprite::spr_glyphs_critical),
        .fontHeal = load(sprite::spr_glyphs_heal),
    };
}

}  // namespace world
