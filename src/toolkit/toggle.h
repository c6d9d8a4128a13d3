// What the checkbox, the radio button and the switch share: a mark that shows one of two states,
// with a label to its right. A press on either counts.
#pragma once

#include "toolkit/toolkit.h"

namespace toolkit {

class Toggle : public Control, public WithInnerColour, public WithLabel, public WithLabelFont {
public:
    bool ui_checked = false;

protected:
    Toggle(ControlType type, const Config& config, double effect_speed, Vec2 corner,
           std::string label);

    /// From the mark's right edge to the label's, as high as the label.
    Rect label_area(Painter& paint, const Rect& mark) const;
    bool covers(Painter& paint, const Rect& mark, const Pointer& pointer) const;
    /// A press or Enter flips the state.
    Contact flip_on_input(Toolkit& ui, const Rect& mark);
    void draw_label(Painter& paint, const Rect& mark) const;
};

/// One whose mark sits in a square cell, `ui_size` across with the padding.
class SquareToggle : public Toggle, public Square {
public:
    /// How far the check has faded in.
    double ui_alpha = 0;

    std::optional<bool> entered(Toolkit& ui) const final;

protected:
    SquareToggle(ControlType type, double standard_side, const Config& config, Vec2 corner,
                 double size, std::string label);

    /// `inner` is the inner colour, or else that of whatever lies behind the mark.
    virtual void run_mark(Toolkit& ui, const Rect& mark, Colour inner) = 0;

private:
    void run(Toolkit& ui) final;

    double standard_side_;
};

}  // namespace toolkit
