/*
 * Paints one frame of the on-screen keyboard and does nothing else: it reads no input and changes
 * no state. The panel goes down first, then the highlight of the pressed key, then the caps, since
 * each lies over the one before. Positions come from the key grid, the shift state picks the form
 * of the caps, and the style gives colours and decides on shadows. The painter's current font is
 * used as it stands, so it must be selected beforehand.
 */
#include "toolkit/keyboard_face.h"

namespace toolkit {
namespace {

using Role = KeyCap::Role;

constexpr double corner_radius = 2;
constexpr double stroke = 2;
constexpr Ink key_shadow = shadow(0.2);

}  // namespace

void KeyboardFace::draw(std::optional<Cell> pressed, double slid_in) const {
    // The distance still to rise: an area 200 high at 0.25 is drawn 150 too low, and at 1 it is in
    // place.
    const double slide = keys_.area.height() * (1 - slid_in);
    draw_panel(slide);
    if (pressed && keys_.key(*pressed).role != Role::none) {
        paint_.rounded(keys_.bounds(*pressed), corner_radius,
                       ui_colour_darker(style_.background()));
    }
    // The bar's row goes through the same loop as the rows of keys.
    for (int row = KeyGrid::bar_row; row < KeyGrid::rows; ++row) {
        for (int column = 0; column < KeyGrid::columns; ++column) {
            const KeyCap key = keys_.key({row, column});
            // Several cells share the space role; only the first draws, or the bar would be
            // painted once per cell.
            if (key.role == Role::space && column != KeyGrid::first_space_column) continue;
            draw_key(key, keys_.bounds({row, column}).moved({0, slide}));
        }
    }
}

void KeyboardFace::draw_panel(double slide) const {
    const double top = keys_.top() + slide;
    const double right = keys_.area.right;
    if (style_.ui_shadow) {
        // The strips overlap in the pixel next to the panel, which therefore gets both layers and
        // comes out darker than the one beyond it.
        for (const double reach : {2, 1}) paint_.rect({0, top - reach, right, top}, shadow(0.02));
    }
    // Only the top edge slides. The bottom stays on the area's edge, so the panel grows upward and
    // leaves no gap under it.
    paint_.rect({0, top, right, keys_.area.bottom}, style_.background());
    if (keys_.bar_height > 0) {
        const double bottom = top + keys_.bar_height;
        paint_.rect({0, top, right, bottom}, shadow(0.05));
        paint_.line({0, bottom}, {right, bottom}, 1, {base::white, 0.05});
    }
}

void KeyboardFace::draw_key(const KeyCap& key, const Rect& bounds) const {
    const Vec2 centre = bounds.centre();
    switch (key.role) {
        case Role::none: break;
        case Role::character: draw_label(centre, platform::escape_text(key.text(shift_))); break;
        // The cap names the other layer, not the one on show: "?123" over the letters, "ABC"
        // otherwise.
        case Role::layer: draw_label(centre, keys_.layer == Layer::letters ? "?123" : "ABC"); break;
        case Role::arrow: draw_arrow(centre, key.code == platform::Key::left ? -1 : 1); break;
        case Role::backspace: draw_backspace(centre); break;
        case Role::enter: draw_enter(centre + Vec2{8, 0}); break;
        case Role::shift: draw_shift(centre); break;
        case Role::space:
            // Inset by 16 on each side: a key 300 wide gets a bar of 268.
            paint_.rounded(Rect::around(centre, {bounds.width() - 32, 24}), corner_radius,
                           icon_colour());
            break;
    }
    // Outside the switch because the small digit comes on top of whatever the role has drawn.
    if (key.digit != platform::Key::none) draw_digit(centre, key.digit);
}

void KeyboardFace::draw_label(Vec2 centre, std::string_view label) const {
    if (style_.ui_shadow) paint_.text(centre + one_down, label, key_shadow, centred);
    paint_.text(centre, label, style_.ui_foreground_colour, centred);
}

void KeyboardFace::draw_digit(Vec2 centre, platform::Key digit) const {
    const std::string text{platform::typed_character(digit, false)};
    // Up and to the right of the main label, by the width of an "X", so the offset follows the
    // size of the font.
    paint_.text(centre + Vec2{paint_.measure("X").x, -16}, text, style_.ui_foreground_colour,
                {centred.across, centred.down, 0.6});
}

void KeyboardFace::draw_arrow(Vec2 centre, double direction) const {
    // The sign turns the triangle round: at -1 its tip is 10 left of the centre and its base 10
    // right.
    const Vec2 ahead{10 * direction, 0};
    const Vec2 across{0, 10};
    paint_.triangle(centre + ahead, centre - ahead - across, centre - ahead + across,
                    icon_colour());
}

void KeyboardFace::draw_backspace(Vec2 centre) const {
    const auto draw_shape = [this](Vec2 at, Ink ink) {
        paint_.rounded(Rect{-6, -10, 14, 10}.moved(at), corner_radius, ink);
        // Reaches one pixel into the body, so that no seam shows between the two.
        paint_.triangle(at + Vec2{-15, 1}, at + Vec2{-5, -9}, at + Vec2{-5, 11}, ink);
    };
    if (style_.ui_shadow) draw_shape(centre + one_down, key_shadow);
    draw_shape(centre, icon_colour());
    // The cross takes the panel's own colour and so looks cut out of the shape. It has to come
    // after the shape.
    paint_.line(centre + Vec2{-2, -4}, centre + Vec2{7, 5}, stroke, style_.background());
    paint_.line(centre + Vec2{-2, 5}, centre + Vec2{7, -4}, stroke, style_.background());
}

void KeyboardFace::draw_enter(Vec2 centre) const {
    if (style_.ui_shadow) paint_.circle(centre + one_down, 16, key_shadow);
    paint_.circle(centre, 16, ui_colour_lighter(teal));
    const Vec2 tip = centre + Vec2{-8, 0};
    const Vec2 bend = centre + Vec2{8, 0};
    paint_.line(bend, bend + Vec2{0, -6}, stroke, base::white);
    // Three strokes from the tip: the shaft to the bend, then the two barbs of the arrowhead.
    for (const Vec2 end : {bend, tip + Vec2{6, -5}, tip + Vec2{6, 5}}) {
        paint_.line(tip, end, stroke, base::white);
    }
}

void KeyboardFace::draw_shift(Vec2 centre) const {
    const auto draw_shape = [this](Vec2 at, Ink arrow, Ink line) {
        paint_.triangle(at + Vec2{0, -12}, at + Vec2{-12, 0}, at + Vec2{12, 0}, arrow);
        paint_.rect(Rect{-4, 0, 4, 6}.moved(at), arrow);
        paint_.line(at + Vec2{-8, 16}, at + Vec2{8, 16}, stroke, line);
    };
    const Colour lit = ui_colour_lighter(Colour::from_rgb(0x008080));
    if (style_.ui_shadow) draw_shape(centre + one_down, key_shadow, key_shadow);
    // Off leaves both parts grey, shift for the next key lights the arrow alone, and locked lights
    // the line under it as well.
    draw_shape(centre, shift_ == ShiftState::off ? grey : lit,
               shift_ == ShiftState::locked ? lit : grey);
}

}  // namespace toolkit
