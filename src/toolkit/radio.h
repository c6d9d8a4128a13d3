// A press checks a radio button and unchecks the others of its group. Enter does nothing to it.
#pragma once

#include "base/value.h"
#include "toolkit/toggle.h"

namespace toolkit {

Handle ui_radio_create(Toolkit& ui, double x, double y, double size, std::string label);
bool ui_radio_set_group(Toolkit& ui, Handle control, base::Value group);
void ui_radio_draw(Toolkit& ui, Handle control);

class Radio final : public SquareToggle {
public:
    Radio(const Config& config, Vec2 corner, double size, std::string label)
        : SquareToggle(ControlType::radio, 18, config, corner, size, std::move(label)) {}

    base::Value ui_group = "ui_default_group";

private:
    void run_mark(Toolkit& ui, const Rect& mark, Colour inner) override;
    void choose(const Toolkit& ui);
};

}  // namespace toolkit
