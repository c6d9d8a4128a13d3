// Fonts by number: those of the manifest, and those a game makes from a sprite strip or a system
// font. In any text a "#" or a line feed starts a new line, and "\#" stands for one "#".
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/assets.h"
#include "platform/sprites.h"

namespace platform {

class Font;

/// The text with every "#" written as "\#", so that it shows as it is.
std::string escape_text(std::string_view text);

struct TextFlow {
    /// Lines break between words to stay within it; a longer word overflows. 0 or less: no wrap.
    double wrap_width = 0;
    /// From one line to the next. 0 or less: the font's own.
    double line_spacing = 0;
    /// A word that is too long for a line is cut instead.
    bool split_words = false;
};

class Fonts {
public:
    Fonts(const Assets& assets, const Sprites& sprites);
    ~Fonts();

    /// A proportional font whose glyphs are the strip's frames, in the order of `characters`.
    FontId add(SpriteId strip, std::string_view characters, double glyph_gap);
    FontId add(const SystemFont& font);

    bool exists(FontId id) const;
    /// A system font's size in points, a sprite font's frame height.
    double size(FontId id);
    /// Width and height of a text. The empty text measures 0 by 0.
    Vec2 measure(FontId id, std::string_view text, TextFlow flow = {});

    /// The default font for a number that names none.
    Font& get(FontId id);

private:
    FontId next_id() const;

    const Sprites& sprites_;
    std::map<FontId, std::unique_ptr<Font>> fonts_;
};

}  // namespace platform
