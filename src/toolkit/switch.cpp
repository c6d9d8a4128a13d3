/*
 * Draws a labelled switch and flips it on input. While enabled, a draw call takes the input first,
 * then moves `ui_left` toward the state in `ui_checked` and draws track and knob, so a flip starts
 * to show in its own frame. The halo is drawn before the track and so lies under it.
 */
#include "toolkit/switch.h"

namespace toolkit {

Handle ui_switch_create(Toolkit& ui, double x, double y, double width, double height,
                        std::string label) {
    const Sized size{std::max(width, automatic), height};
    return ui.create<Switch>(ui.settings(), Vec2{x, y}, size, std::move(label)).handle;
}

void ui_switch_draw(Toolkit& ui, Handle control) {
    ui.draw<Switch>(control, __func__);
}

Switch::Switch(const Config& config, Vec2 corner, Sized size, std::string label)
    : Toggle(ControlType::toggle_switch, config, effect_step(config, 40), corner, std::move(label)),
      Sized(size) {}

std::optional<bool> Switch::entered(Toolkit& ui) const {
    return covers(ui.paint, box(), read_pointer(ui));
}

void Switch::run(Toolkit& ui) {
    Painter& paint = ui.paint;
    const Rect mark = box();
    if (ui_enable) {
        const Contact touch = flip_on_input(ui, mark);
        if (touch.engaged && ui.pointer().held) {
            paint.halo(knob_at(ui_left), mark.height(), {light_grey, 0.2}, pale_grey);
        }
        animate(ui_left, ui_checked);

        // The two colours change places: when on, the knob has the plain one and the track the
        // lighter; when off, the reverse.
        const Colour plain = ui_checked ? background() : ui_inner_colour.value_or(grey);
        const Colour light = ui_colour_lighter_ext(plain, 2);
        draw_track(paint, ui_checked ? light : plain);
        draw_knob(paint, ui_left, ui_checked ? plain : light, touch);
    } else {
        draw_track(paint, grey);
        // A disabled switch shows the knob at its end at once and leaves `ui_left` as it was.
        draw_knob(paint, ui_checked ? 1 : 0, light_grey, {});
    }
    draw_label(paint, mark);
    mark_focus(ui, spread(mark, {1, 1, label_area(paint, mark).width() + 2, 3}));
}

Vec2 Switch::knob_at(double place) const {
    const auto [width, height] = box().size();
    // In a box of 48 by 22 the knob's centre runs from 11 to 37 along it, so the knob reaches both
    // ends without passing them.
    return position() + Vec2{height / 2 + (width - height) * place, height / 2};
}

void Switch::draw_track(Painter& paint, Colour colour) const {
    const auto [width, height] = box().size();
    const Rect track = Rect::around(box().centre(), {width - height / 2, 0.8 * height});
    // Corners that reach far along the track and, cut to its half height, all the way down.
    paint.rounded(track, {0.75 * height, height}, colour);
}

void Switch::draw_knob(Painter& paint, double place, Colour colour, const Contact& contact) const {
    const double radius = box().height() / 2;
    if (ui_shadow) {
        for (const double reach : {3, 2, 1, 1}) {
            paint.circle(knob_at(place), radius + reach, shadow(contact.shadow_alpha()));
        }
    }
    paint.circle(knob_at(place), radius, colour);
}

}  // namespace toolkit
