// One font's glyphs, and the breaking of a text into lines, which measuring and drawing share.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "base/pinned.h"
#include "platform/assets.h"
#include "platform/fonts.h"

namespace platform {

struct Glyph {
    /// Null for a character that shows nothing.
    const Picture* picture = nullptr;
    Rect source;
    /// The point of the source that lands on the pen, at the top of the line.
    Vec2 origin;
    /// Pixels of the source to one unit of the font.
    double resolution = 1;
};

struct Line {
    /// Still with its escapes: read it with `pop_character`.
    std::string_view text;
    double width = 0;
};

class Font : base::Pinned {
public:
    virtual ~Font() = default;

    virtual double size() const = 0;
    virtual double line_height() = 0;
    virtual double advance(char32_t character) = 0;
    /// `resolution` is what the glyph will be scaled by, for a font that can then draw it sharp.
    virtual Glyph glyph(char32_t character, double resolution) = 0;

    /// Takes the first line off `rest`, which is empty after the last.
    Line pop_line(std::optional<std::string_view>& rest, TextFlow flow);
    double line_spacing(TextFlow flow) {
        return flow.line_spacing > 0 ? flow.line_spacing : line_height();
    }
    Vec2 measure(std::string_view text, TextFlow flow);
};

/// Takes the first character off a text that is not empty, reading "\#" as "#" and a bare "#" as
/// a line feed.
char32_t pop_character(std::string_view& text);

std::unique_ptr<Font> make_sprite_font(const Sprite& strip, std::string_view characters,
                                       double glyph_gap);
/// The face is looked for at its first use. When there is none, every text measures 0 by 0.
std::unique_ptr<Font> make_system_font(const SystemFont& font);

}  // namespace platform
