/*
 * Opens and closes the screen-filling panels and draws their ground. toggle_panel sets one flag in
 * world.panels and gives the touch sticks the opposite state in the same call, so the two change
 * together.
 */
#include "world/hud/panels.h"

#include "client/client.h"
#include "world/drawing.h"
#include "world/hud/buttons.h"

namespace world {

void toggle_panel(World& world, base::Member<Panels, bool> open, Key key) {
    const auto set_open = [&](bool opened) {
        world.panels.*open = opened;
        world.runtime.stage.set_active(Object::touch_sticks, !opened);
    };
    const platform::Input& input = world.runtime.input;

    // A copy without this panel's own flag tells whether another is open, so the key can still
    // close this one.
    Panels others = world.panels;
    others.*open = false;
    if (input.pressed(key) && !others.any_open() && !world.client.chat.orx_chat_istyping()) {
        set_open(!(world.panels.*open));
    }
    if (input.pressed(Key::escape) || input.pressed(Key::backspace)) set_open(false);
}

void draw_panel_ground(World& world, SpriteId close_mark) {
    // The world pass draws in room coordinates, hence the view's corner.
    const Rect screen = Rect::at(world.view_corner(), world.overlay_size());
    draw_panel(world.runtime, sprite::window_panel, 0, screen.grown(-16), 32);
    if (world.runtime.options.is_touch()) {
        world.runtime.canvas.draw_sprite(
            close_mark, 0, screen.top_left() + button_centre(world, HudButton::close));
    }
}

}  // namespace world
