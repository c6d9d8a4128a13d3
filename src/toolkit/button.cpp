/*
 * Handles a button in two separate passes over the frame's input. Drawing measures the box,
 * settles the focus, steps the fade and ripple and then paints. Asking for a click measures again
 * and keeps its own press flag, which the drawing never touches. The size depends on the font, so
 * `measure` selects it first.
 */
#include "toolkit/button.h"

#include <utility>

namespace toolkit {
namespace {

constexpr double corner_radius = 4;

struct ShadowLayer {
    Rect reach;
    double radius;
};

constexpr ShadowLayer shadow_layers[] = {
    {{3, 3, 3, 4}, 4}, {{2, 2, 2, 3}, 4}, {{1, 1, 1, 2}, 6}, {{1, 1, 1, 1}, 6}, {{1, 1, 1, 1}, 6},
};

void draw_shadow(Painter& paint, const Rect& box, double alpha) {
    // With the alphas of `Contact` this is 0.2 when engaged and 0.15 at rest, so the shadow shifts
    // by a fraction of a pixel.
    const double drift = 10 * alpha;
    const Rect cast = spread(box, {-drift, -drift, drift, 0});
    for (const ShadowLayer& layer : shadow_layers) {
        paint.rounded(spread(cast, layer.reach), layer.radius, shadow(alpha));
    }
}

}  // namespace

Handle ui_button_create(Toolkit& ui, double x, double y, double width, double height,
                        std::string text) {
    return ui.create<Button>(ui.settings(), Vec2{x, y}, given_size(width, height), std::move(text))
        .handle;
}

bool ui_button_set_flat(Toolkit& ui, Handle button, bool flat) {
    return ui.set(button, &Button::ui_flat, flat, __func__);
}

bool ui_button_clicked(Toolkit& ui, Handle button) {
    auto* found = ui.require<Button>(button, __func__, Error::control_not_found);
    return found && found->clicked(ui);
}

void ui_button_draw(Toolkit& ui, Handle button) {
    ui.draw<Button>(button, __func__);
}

// The default speed of 8 gives a step of 0.08; speeds below 5 get the floor of 0.05.
Button::Button(const Config& config, Vec2 corner, Sized size, std::string text)
    : PaddedControl(ControlType::button, corner, config, effect_step(config, 100, 0.05)),
      Sized(size),
      WithText{std::move(text)},
      WithFont{config.default_text_font} {}

bool Button::clicked(Toolkit& ui) {
    if (!ui_enable) return false;
    // It measures in the button's font, but draws nothing.
    const FontKept callers(ui.runtime.canvas);
    const Pointer pointer = read_pointer(ui);
    const bool enter = enter_pressed(ui);
    const Contact touch = contact(pointer, pointer.over(measure(ui.paint)), enter);
    if (touch.pressed) ui_clicked = true;
    // The exchange runs only on a release, so the flag survives the held frames and a release
    // anywhere clears it. A press dragged off and let go elsewhere uses the flag up, but without
    // Enter `engaged` is then false and no click results.
    const bool let_go = pointer.released && std::exchange(ui_clicked, false);
    return touch.engaged && (let_go || enter);
}

std::optional<bool> Button::entered(Toolkit& ui) const {
    return read_pointer(ui).over(measure(ui.paint));
}

void Button::run(Toolkit& ui) {
    Painter& paint = ui.paint;
    const Rect box = measure(paint);
    if (ui_enable) {
        const Pointer pointer = read_pointer(ui);
        const Contact touch = take_input(pointer, pointer.over(box), enter_pressed(ui));
        step(touch);
        draw_body(paint, box, touch);
        paint.shadowed_text(box.centre(), ui_text, ui_foreground_colour, ui_shadow, centred);
    } else {
        paint.rounded(box, corner_radius, light_grey);
        paint.text(box.centre(), ui_text, grey, centred);
    }
    mark_focus(ui, spread(box, {0, 0, 2, 2}));
}

Rect Button::measure(Painter& paint) const {
    paint.select_font(ui_font);
    return outer_box(size_or(paint.measure(ui_text)));
}

void Button::step(const Contact& contact) {
    if (ui_flat) animate(ui_alpha, contact.engaged || !ui_effect);
    if (!ui_effect) return;

    if (contact.triggered) ui_wave = true;
    // Tested before the step, so a wave that reaches 1 is still drawn once before the next frame
    // resets it.
    if (ui_wave_size >= 1) {
        ui_wave = false;
        ui_wave_size = 0;
    } else if (ui_wave) {
        animate(ui_wave_size, true);
    }
}

void Button::draw_body(Painter& paint, const Rect& box, const Contact& contact) const {
    if (ui_flat) {
        paint.rect(box, {background(), ui_alpha});
    } else {
        if (ui_shadow) draw_shadow(paint, box, contact.shadow_alpha());
        paint.rounded(box, corner_radius,
                      contact.engaged ? ui_colour_lighter(background()) : background());
    }
    // The ripple widens from the left edge as it fades: at 0.5 it covers half the width at alpha
    // 0.25, and at 1 its alpha is 0.
    const Rect ripple = Rect::at(position(), {box.width() * ui_wave_size, box.height()});
    paint.rounded(ripple, corner_radius, {base::white, 0.5 * (1 - ui_wave_size)});
}

}  // namespace toolkit
