/*
 * Keeps the fonts in a map by number, with the default font under `FontId::none`. The constructor
 * puts that entry in first and nothing is ever removed, so `get` has a font to fall back on and
 * `next_id` a last entry to count from.
 */
#include "platform/fonts.h"

#include "base/text.h"
#include "platform/font.h"

namespace platform {

std::string escape_text(std::string_view text) {
    return base::replace_all(text, "#", "\\#");
}

Fonts::Fonts(const Assets& assets, const Sprites& sprites) : sprites_(sprites) {
    fonts_[FontId::none] = make_system_font({});
    for (const auto& [id, font] : assets.fonts) fonts_[id] = make_system_font(font);
}

Fonts::~Fonts() = default;

FontId Fonts::next_id() const {
    return FontId{to_number(fonts_.rbegin()->first) + 1};
}

// A missing strip adds nothing and gives `FontId::none`, which `get` resolves to the default font.
FontId Fonts::add(SpriteId strip, std::string_view characters, double glyph_gap) {
    const Sprite* sprite = sprites_.find(strip);
    if (!sprite) return FontId::none;
    return fonts_.emplace(next_id(), make_sprite_font(*sprite, characters, glyph_gap)).first->first;
}

FontId Fonts::add(const SystemFont& font) {
    return fonts_.emplace(next_id(), make_system_font(font)).first->first;
}

bool Fonts::exists(FontId id) const {
    return id != FontId::none && fonts_.contains(id);
}

double Fonts::size(FontId id) {
    return get(id).size();
}

Vec2 Fonts::measure(FontId id, std::string_view text, TextFlow flow) {
    return get(id).measure(text, flow);
}

Font& Fonts::get(FontId id) {
    const auto found = fonts_.find(id);
    return *(found == fonts_.end() ? fonts_.at(FontId::none) : found->second);
}

}  // namespace platform
