/*
 * Turns the frame's input into a control's own view of it: the pointer is shifted into the
 * control's coordinates, and a hit or Enter becomes a `Contact`, which settles the focus on a
 * press.
 */
#include "toolkit/control.h"

#include "toolkit/toolkit.h"

namespace toolkit {

Control::Control(ControlType type, Vec2 corner, const Config& config, double effect_speed)
    : Placed{corner.x, corner.y}, Styled(config, effect_speed), ui_type(type) {}

void Control::draw(Toolkit& ui) {
    run(ui);
    // `run` may leave another alpha or alignment behind; resetting both here keeps them from
    // affecting what is drawn next.
    platform::Pen& pen = ui.runtime.canvas.pen;
    pen.alpha = 1;
    pen.align(platform::HAlign::left, platform::VAlign::top);
}

Pointer Control::read_pointer(const Toolkit& ui) const {
    Pointer pointer = ui.pointer();
    pointer.position -= {ui_start_x, ui_start_y};
    return pointer;
}

bool Control::enter_pressed(const Toolkit& ui) const {
    return ui_focus && ui.settings().keyboard_action &&
           ui.runtime.input.pressed(platform::Key::enter);
}

Contact Control::contact(const Pointer& pointer, bool over, bool enter) const {
    if (!ui_active || !(over || enter)) return {};
    return {.engaged = true, .pressed = pointer.pressed, .triggered = pointer.pressed || enter};
}

Contact Control::take_input(const Pointer& pointer, bool over, bool enter) {
    const Contact result = contact(pointer, over, enter);
    // Only a press moves the focus. One elsewhere takes it away, and so does one on an inactive
    // control, whose contact is empty.
    if (pointer.pressed) ui_focus = result.engaged;
    return result;
}

void Control::mark_focus(Toolkit& ui, const Rect& outline) const {
    if (ui_focus && ui.settings().debug_mode) {
        ui.paint.outline(outline, {Colour::from_rgb(0x607D8B), 0.25});
    }
}

}  // namespace toolkit
