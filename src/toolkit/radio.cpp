/*
 * Draws a radio button and lets a press choose it. Each frame the mark first moves towards the
 * checked state, then reads the input, then is painted. Choosing walks all the controls, since a
 * group is nothing but an equal `ui_group` value.
 */
#include "toolkit/radio.h"

namespace toolkit {

Handle ui_radio_create(Toolkit& ui, double x, double y, double size, std::string label) {
    return ui.create<Radio>(ui.settings(), Vec2{x, y}, size, std::move(label)).handle;
}

bool ui_radio_set_group(Toolkit& ui, Handle control, base::Value group) {
    return ui.set(control, &Radio::ui_group, std::move(group), __func__);
}

void ui_radio_draw(Toolkit& ui, Handle control) {
    ui.draw<Radio>(control, __func__);
}

void Radio::run_mark(Toolkit& ui, const Rect& mark, Colour inner) {
    Painter& paint = ui.paint;
    const Vec2 centre = mark.centre();
    // A mark 18 wide gives a radius of 10.
    const double radius = mark.width() / 2 + 1;
    // Returns before any input or animation. Checked shows as a solid disc, unchecked as a ring 2
    // wide.
    if (!ui_enable) {
        paint.circle(centre, radius, pale_grey);
        if (!ui_checked) paint.circle(centre, radius - 2, inner);
        return;
    }
    animate(ui_alpha, ui_checked);
    const Pointer pointer = read_pointer(ui);
    const Contact touch = take_input(pointer, covers(paint, mark, pointer));
    // A second press changes nothing, so pressing never leaves a group without a choice.
    if (touch.pressed && !ui_checked) choose(ui);

    if (ui_shadow) {
        paint.circle(centre, radius + 1, shadow(touch.shadow_alpha()));
        paint.circle(centre + one_down, radius, shadow(touch.shadow_alpha()));
    }
    paint.circle(centre, radius, ui_foreground_colour);
    paint.circle(centre, radius - 2, inner);
    // The dot grows as it fades in: halfway, a radius of 10 gives 5 at half opacity.
    if (ui_alpha > 0) paint.circle(centre, radius * ui_alpha, {background(), ui_alpha});
}

void Radio::choose(const Toolkit& ui) {
    for (Control* control : ui.ui_global_controls()) {
        auto* other = dynamic_cast<Radio*>(control);
        if (other && other->ui_group.view() == ui_group.view()) other->ui_checked = false;
    }
    // Comes last, as the loop has unchecked this one too.
    ui_checked = true;
}

}  // namespace toolkit
