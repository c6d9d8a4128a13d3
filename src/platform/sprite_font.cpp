/*
 * Makes a font from a sprite whose frames are characters, matched in order with a UTF-8 string.
 * The constructor trims each frame and stores its area, from which advances and glyphs are then
 * read. Glyphs point at the sprite's own strip, so the sprite must outlive the font.
 */
#include <unordered_map>

#include "base/utf8.h"
#include "platform/font.h"

namespace platform {
namespace {

/// A frame without its transparent columns on the left and on the right.
Rect trimmed(const Image& strip, Rect frame) {
    const auto is_clear = [&](double column) {
        for (int y = base::truncate(frame.top); y < frame.bottom; ++y) {
            if (strip.at(base::truncate(column), y).alpha != 0) return false;
        }
        return true;
    };
    while (!frame.empty() && is_clear(frame.left)) ++frame.left;
    while (!frame.empty() && is_clear(frame.right - 1)) --frame.right;
    return frame;
}

class SpriteFont final : public Font {
public:
    SpriteFont(const Sprite& sprite, std::string_view characters, double gap)
        : sprite_(sprite), gap_(gap) {
        const Image strip = sprite.strip.unpack();
        // Stops at whichever runs out first, frames or characters.
        for (int frame = 0; frame < sprite.frames && !characters.empty(); ++frame) {
            const char32_t character = base::utf8::pop_front(characters);
            const Rect area = trimmed(strip, sprite.frame_area(frame));
            // A wholly transparent frame, such as one for a space, gets no area and is treated as
            // a missing character.
            if (!area.empty()) areas_[character] = area;
        }
    }

    double size() const override { return sprite_.size.height; }
    double line_height() override { return sprite_.size.height; }

    double advance(char32_t character) override {
        const auto found = areas_.find(character);
        // A character without an area is a third of the height wide: 12 pixels high gives 4, plus
        // the gap.
        return (found == areas_.end() ? std::round(size() / 3) : found->second.width()) + gap_;
    }

    Glyph glyph(char32_t character, double) override {
        const auto found = areas_.find(character);
        return found == areas_.end() ? Glyph{} : Glyph{&sprite_.strip, found->second};
    }

private:
    const Sprite& sprite_;
    double gap_;
    std::unordered_map<char32_t, Rect> areas_;
};

}  // namespace

std::unique_ptr<Font> make_sprite_font(const Sprite& strip, std::string_view characters,
                                       double glyph_gap) {
    return std::make_unique<SpriteFont>(strip, characters, glyph_gap);
}

}  // namespace platform
