#pragma once

#include "toolkit/key_grid.h"
#include "toolkit/record.h"

namespace toolkit {

/// The on-screen keyboard as it looks in one frame.
class KeyboardFace {
public:
    KeyboardFace(Painter& paint, const Styled& style, const KeyGrid& keys, ShiftState shift)
        : paint_(paint), style_(style), keys_(keys), shift_(shift) {}

    /// `slid_in` runs from 0, with the keys below the bottom edge, to 1.
    void draw(std::optional<Cell> pressed, double slid_in) const;

private:
    void draw_panel(double slide) const;
    void draw_key(const KeyCap& key, const Rect& bounds) const;
    void draw_label(Vec2 centre, std::string_view label) const;
    void draw_digit(Vec2 centre, platform::Key digit) const;
    void draw_arrow(Vec2 centre, double direction) const;
    void draw_backspace(Vec2 centre) const;
    void draw_enter(Vec2 centre) const;
    void draw_shift(Vec2 centre) const;
    Colour icon_colour() const { return ui_colour_lighter(style_.ui_foreground_colour); }

    Painter& paint_;
    const Styled& style_;
    KeyGrid keys_;
    ShiftState shift_;
};

}  // namespace toolkit
