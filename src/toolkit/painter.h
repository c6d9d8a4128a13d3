// The canvas as the controls use it: every shape names its own colour and opacity, so that none
// depends on what was drawn before it. Only the font carries over.
#pragma once

#include "platform/canvas.h"

namespace toolkit {

using base::Colour;
using base::Rect;
using base::Vec2;
using platform::FontId;
using platform::Surface;

struct Ink {
    Colour colour;
    double alpha;

    constexpr Ink(Colour shade, double opacity = 1) : colour(shade), alpha(opacity) {}
};

constexpr Ink shadow(double alpha) {
    return {base::black, alpha};
}

/// Of text and other fine marks.
inline constexpr double fine_shadow_alpha = 0.05;
/// Where such a shadow falls.
inline constexpr Vec2 one_down{0, 1};

struct Lettering {
    platform::HAlign across = platform::HAlign::left;
    platform::VAlign down = platform::VAlign::top;
    double scale = 1;
};

inline constexpr Lettering centred{platform::HAlign::centre, platform::VAlign::middle};
inline constexpr Lettering left_middle{platform::HAlign::left, platform::VAlign::middle};

/// Each edge moved outward by its own amount.
constexpr Rect spread(const Rect& rect, const Rect& by) {
    return {rect.left - by.left, rect.top - by.top, rect.right + by.right, rect.bottom + by.bottom};
}

/// Puts the current font back when it goes: for questions that measure text but draw nothing.
class FontKept {
public:
    explicit FontKept(platform::Canvas& canvas) : pen_(canvas.pen), font_(canvas.pen.font) {}
    ~FontKept() { pen_.font = font_; }
    FontKept(const FontKept&) = delete;
    FontKept& operator=(const FontKept&) = delete;

private:
    platform::Pen& pen_;
    FontId font_;
};

class Painter {
public:
    Painter(platform::Canvas& canvas, const platform::Fonts& fonts)
        : canvas_(canvas), fonts_(fonts) {}

    /// One that does not exist leaves the current font.
    void select_font(FontId font);
    Vec2 measure(std::string_view text) { return canvas_.text_size(text); }
    double line_height() { return measure("|").y; }

    void rect(const Rect& area, Ink ink) { with(ink).fill_rect(area); }
    void outline(const Rect& area, Ink ink) { with(ink).outline_rect(area); }
    void rounded(const Rect& area, double radius, Ink ink) { rounded(area, {radius, radius}, ink); }
    /// Each radius is cut to half the side along its axis.
    void rounded(const Rect& area, Vec2 radii, Ink ink) {
        with(ink).fill_rounded_rect(area, radii);
    }
    void circle(Vec2 centre, double radius, Ink ink) { with(ink).fill_circle(centre, radius); }
    void halo(Vec2 centre, double radius, Ink inner, Colour outer);
    void triangle(Vec2 a, Vec2 b, Vec2 c, Ink ink) { with(ink).fill_triangle(a, b, c); }
    void line(Vec2 from, Vec2 to, double width, Ink ink) { with(ink).draw_line(from, to, width); }
    void surface(const Surface& picture, Vec2 corner);

    void text(Vec2 position, std::string_view text, Ink ink, Lettering lettering = {});
    void shadowed_text(Vec2 position, std::string_view text, Ink ink, bool with_shadow,
                       Lettering lettering = {});

private:
    platform::Canvas& with(Ink ink);

    platform::Canvas& canvas_;
    const platform::Fonts& fonts_;
};

}  // namespace toolkit
