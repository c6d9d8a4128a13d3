/*
 * Sets the pen's colour and opacity just before each drawing call, so no shape inherits them from
 * the last.
 */
#include "toolkit/painter.h"

namespace toolkit {

void Painter::select_font(FontId font) {
    if (fonts_.exists(font)) canvas_.pen.font = font;
}

void Painter::halo(Vec2 centre, double radius, Ink inner, Colour outer) {
    with(inner).fill_circle(centre, radius, inner.colour, outer);
}

void Painter::surface(const Surface& picture, Vec2 corner) {
    with(base::white).draw_surface(picture, corner);
}

void Painter::text(Vec2 position, std::string_view text, Ink ink, Lettering lettering) {
    // Alignment stays on the pen, so it is set for every text, even the default one.
    canvas_.pen.align(lettering.across, lettering.down);
    with(ink).draw_text(position, text, {.scale = {lettering.scale, lettering.scale}});
}

void Painter::shadowed_text(Vec2 position, std::string_view text, Ink ink, bool with_shadow,
                            Lettering lettering) {
    if (with_shadow) {
        // The shadow fades with its text: at an opacity of 0.5 it is drawn at 0.025.
        this->text(position + one_down, text, shadow(fine_shadow_alpha * ink.alpha), lettering);
    }
    this->text(position, text, ink, lettering);
}

platform::Canvas& Painter::with(Ink ink) {
    canvas_.pen.colour = ink.colour;
    canvas_.pen.alpha = ink.alpha;
    return canvas_;
}

}  // namespace toolkit
