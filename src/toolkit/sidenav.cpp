/*
 * Draws a menu icon and slides a panel in and out at the left edge. Each draw call draws the icon
 * and, while the drawer is enabled, lets a press open or close the panel, moves `ui_left` one step
 * and draws the panel from it, so a closing panel stays in view until it has slid out. The
 * controls applied to the drawer are handed over when it opens.
 */
#include "toolkit/sidenav.h"

#include "toolkit/surfaces.h"

namespace toolkit {

Handle ui_sidenav_create(Toolkit& ui, double x, double y, double icon_size, double content_width) {
    // The width is settled here, while an automatic icon size stays automatic and becomes 24 at
    // each use.
    const Vec2 panel_size{size_or(content_width, 256), ui.area().y};
    auto& drawer = ui.create<Sidenav>(ui.settings(), Vec2{x, y}, icon_size, panel_size);
    drawer.surface(ui);
    return drawer.handle;
}

bool ui_sidenav_apply(Toolkit& ui, Handle drawer, Handle control) {
    auto* found = ui.require(control, __func__) ? ui.require<Sidenav>(drawer, __func__) : nullptr;
    if (found) found->ui_controls.push_back(control);
    return found != nullptr;
}

const Surface& ui_sidenav_get_surface(Toolkit& ui, Handle drawer) {
    auto* found = ui.require<Sidenav>(drawer, __func__);
    return found ? found->surface(ui) : no_surface;
}

void ui_sidenav_draw(Toolkit& ui, Handle drawer) {
    ui.draw<Sidenav>(drawer, __func__);
}

Sidenav::Sidenav(const Config& config, Vec2 corner, double icon_size, Vec2 panel_size)
    : Popup(ControlType::sidenav, corner, config, effect_step(config, 20)),
      Square{icon_size},
      ui_content_width(panel_size.x),
      ui_content_height(panel_size.y) {
    ui_foreground_colour = base::white;
}

const Surface& Sidenav::surface(Toolkit& ui) {
    return restore(ui.runtime.canvas, ui_surface, panel_size());
}

std::optional<bool> Sidenav::entered(Toolkit& ui) const {
    return read_pointer(ui).over(outer_box(icon_size()));
}

void Sidenav::run(Toolkit& ui) {
    draw_icon(ui.paint);
    if (ui_enable) {
        follow_pointer(ui);
        animate(ui_left, ui_open);
        // A lost surface leaves the panel undrawn until `surface` is asked for and makes a new
        // one.
        if (ui_left > 0 && ui.runtime.canvas.exists(ui_surface)) draw_panel(ui);
    }
    mark_focus(ui, spread(outer_box(icon_size()), {1, 1, 4, 2}));
}

void Sidenav::follow_pointer(Toolkit& ui) {
    const Pointer pointer = read_pointer(ui);
    if (take_input(pointer, pointer.over(outer_box(icon_size())), enter_pressed(ui)).pressed) {
        open(ui, ui_controls);
    }
    // Tests the panel's place when fully open, not how far it has slid in.
    if (ui_active && pointer.pressed && !pointer.over(Rect::at({}, panel_size()))) close(ui);
}

void Sidenav::draw_icon(Painter& paint) const {
    const Rect icon = content_box(icon_size());
    const double stroke = icon.height() / 8;
    // For an icon 24 high the stroke is 3 and the lines lie 3, 12 and 21 below its top.
    const double rows[] = {icon.top + stroke, icon.centre().y, icon.bottom - stroke};
    if (ui_enable && ui_shadow) {
        for (const double y : rows) {
            paint.line({icon.left, y + 1}, {icon.right, y}, stroke + 1, shadow(fine_shadow_alpha));
        }
    }
    for (const double y : rows) {
        paint.line({icon.left, y}, {icon.right, y}, stroke,
                   ui_enable ? ui_foreground_colour : grey);
    }
}

void Sidenav::draw_panel(Toolkit& ui) const {
    Painter& paint = ui.paint;
    // A panel 256 wide with `ui_left` at 0.25 starts at -192, so 64 of it shows.
    const Rect panel = Rect::at({ui_content_width * (ui_left - 1), 0}, panel_size());
    if (ui_shadow) {
        // Shaded before the panel is drawn, or the shade would darken the panel too.
        if (ui.settings().draw_on_gui) paint.rect(Rect::at({}, ui.area()), shadow(0.25));
        const Ink edge = shadow(fine_shadow_alpha);
        paint.line({panel.right + 1, 0}, {panel.right + 1, panel.bottom}, 2, edge);
        paint.line({panel.right, 0}, panel.bottom_right(), 1, edge);
    }
    if (ui_background_colour) paint.rect(spread(panel, {0, 0, -2, 0}), background());
    paint.surface(ui_surface, panel.top_left());
}

}  // namespace toolkit
