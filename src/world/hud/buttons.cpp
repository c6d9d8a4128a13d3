/*
 * Places the HUD's buttons relative to the size of the overlay and draws their discs and icons.
 * button_centre is the one source of places here, so an icon drawn through it moves with its
 * button when the overlay or the build changes.
 */
#include "world/hud/buttons.h"

#include <utility>

namespace world {

Vec2 button_centre(const World& world, HudButton button) {
    const auto [width, height] = world.overlay_size();
    const bool touch = world.runtime.options.is_touch();
    switch (button) {
        case HudButton::inventory: return {width - 32, 32};
        // On an overlay 640 wide this gives 544 on the touch build and 572 elsewhere.
        case HudButton::status: return {width - (touch ? 96 : 68), 32};
        case HudButton::chat: return {width - 160, 32};
        case HudButton::top_players: return {width - (touch ? 224 : 140), 32};
        case HudButton::chat_input: return {width - 160, 96};
        case HudButton::close: return {32, 32};
        case HudButton::health_potion:
            return touch ? Vec2{width - 288, height - 48} : Vec2{width - 48, 96};
        case HudButton::mana_potion:
            return touch ? Vec2{width - 224, height - 48} : Vec2{width - 48, 144};
        case HudButton::skill: return {width - 48, touch ? height / 2 : 192};
    }
    // Reached only by a value outside the enumeration, as every named button returns above.
    return {};
}

void draw_disc(Canvas& canvas, Vec2 centre, double radius, Colour colour, double alpha) {
    const platform::Pen before = std::exchange(canvas.pen, {.colour = colour, .alpha = alpha});
    canvas.fill_circle(centre, radius);
    canvas.pen = before;
}

void draw_panel_icon(World& world, HudButton button, SpriteId icon, double scale) {
    Canvas& canvas = world.runtime.canvas;
    const Vec2 centre = button_centre(world, button);
    const bool touch = world.runtime.options.is_touch();
    // The disc comes first so that the icon lies on top of it.
    if (touch) draw_disc(canvas, centre, 25, base::grey);
    const int gui_index = touch ? 1 : 0;
    canvas.draw_sprite(icon, gui_index, centre, {.scale = {scale, scale}});
}

}  // namespace world
