/*
 * Draws text as a row of glyph pictures for each line. The font measures the whole text first,
 * which places the block around the anchor; then lines are taken off one at a time and each glyph
 * goes through `draw_picture`. Measuring and breaking must use the same flow, or the alignment
 * would be off.
 */
#include "platform/canvas.h"
#include "platform/font.h"

namespace platform {
namespace {

/// How much of a text's size lies before its anchor.
double share_before(auto alignment) {
    // Relies on the order of the enumerators: 0, 1 and 2 become 0, 0.5 and 1.
    return static_cast<int>(alignment) / 2.0;
}

}  // namespace

void Canvas::draw_text(Vec2 position, std::string_view text, const TextStyle& style) {
    if (text.empty() || pass_.port.empty()) return;
    Font& font = fonts_.get(pen.font);
    const Vec2 size = font.measure(text, style.flow);
    const Vec2 share{share_before(pen.halign), share_before(pen.valign)};
    const Rect block = Rect::at(-size * share, size);
    // A line height of slack on every side, so that glyphs reaching past the measured size are not
    // skipped at the edge.
    const Rect reach = block.grown(font.line_height());
    if (!shows(to_pixels(Rect::between(position + reach.top_left() * style.scale,
                                       position + reach.bottom_right() * style.scale)))) {
        return;
    }

    const double resolution = std::abs(style.scale.y * pass_.scale.y);
    double top = block.top;
    // Ends once `pop_line` leaves `rest` without a value.
    for (std::optional rest = text; rest; top += font.line_spacing(style.flow)) {
        Line line = font.pop_line(rest, style.flow);
        const Vec2 start{-line.width * share.x, top};
        // From a whole pixel, so that the gaps between glyphs don't shimmer as the text moves.
        const Vec2 exact = to_pixels(position + start * style.scale);
        const Vec2 whole{std::floor(exact.x + 0.5), std::floor(exact.y + 0.5)};
        // Back to the pass's coordinates, since `draw_picture` takes those.
        const Vec2 origin = (whole - pass_.offset) / pass_.scale;

        for (double x = 0; !line.text.empty();) {
            const char32_t character = pop_character(line.text);
            const Glyph glyph = font.glyph(character, resolution);
            const double advance = font.advance(character);
            if (glyph.picture) {
                // Unscaled, like `size`, so the blend does not depend on the scale.
                const Vec2 middle = start + Vec2{x + advance / 2, font.line_height() / 2};
                const Colour colour =
                    style.colours ? blend_at(*style.colours, (middle - block.top_left()) / size)
                                  : pen.colour;
                draw_picture(
                    *glyph.picture, glyph.source, origin + Vec2{x * style.scale.x, 0}, glyph.origin,
                    {.scale = style.scale / glyph.resolution, .blend = colour, .alpha = pen.alpha});
            }
            x += advance;
        }
    }
}

}  // namespace platform
