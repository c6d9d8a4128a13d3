/*
 * A toggle shown as a knob that slides along a track; drawing it also takes its input and moves
 * the knob.
 */
#pragma once

#include "toolkit/toggle.h"

namespace toolkit {

Handle ui_switch_create(Toolkit& ui, double x, double y, double width, double height,
                        std::string label);
void ui_switch_draw(Toolkit& ui, Handle control);

class Switch final : public Toggle, public Sized {
public:
    Switch(const Config& config, Vec2 corner, Sized size, std::string label);

    /// The knob's place, from 0 (off) to 1.
    double ui_left = 0;

    std::optional<bool> entered(Toolkit& ui) const override;

private:
    void run(Toolkit& ui) override;
    // Worked out at each call, so the drawing and the pointer test follow a changed place or size
    // together.
    Rect box() const { return Rect::at(position(), size_or({48, 22})); }
    Vec2 knob_at(double place) const;
    void draw_track(Painter& paint, Colour colour) const;
    void draw_knob(Painter& paint, double place, Colour colour, const Contact& contact) const;
};

}  // namespace toolkit
