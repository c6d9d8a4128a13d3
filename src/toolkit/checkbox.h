/*
 * Builds a checkbox on `SquareToggle`: the base is given the position, size and label, and the
 * class here adds only the handling and painting of its mark.
 */
#pragma once

#include "toolkit/toggle.h"

namespace toolkit {

Handle ui_checkbox_create(Toolkit& ui, double x, double y, double size, std::string label);
void ui_checkbox_draw(Toolkit& ui, Handle control);

class Checkbox final : public SquareToggle {
public:
    Checkbox(const Config& config, Vec2 corner, double size, std::string label)
        : SquareToggle(ControlType::checkbox, 20, config, corner, size, std::move(label)) {}

private:
    void run_mark(Toolkit& ui, const Rect& mark, Colour inner) override;
};

}  // namespace toolkit
