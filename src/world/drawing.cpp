/*
 * Draws stretched panels, shadows, bobbing items and centred labels straight onto the runtime's
 * canvas and keeps nothing between calls. Where a colour or font is needed, the whole pen is
 * swapped for a new one and the old one put back after drawing, so a caller's settings survive.
 */
#include "world/drawing.h"

#include <utility>

namespace world {

using base::Rect;
using base::Vec2;

// The sprite must be larger than two corners on both axes: at exactly two, the centre piece has no
// size and its scale divides by zero.
void draw_panel(platform::Runtime& runtime, platform::SpriteId sprite, double frame,
                const Rect& area, double corner) {
    const auto stretch = [&](Vec2 from, Vec2 from_size, Vec2 to, Vec2 to_size) {
        runtime.canvas.draw_sprite_part(sprite, frame, Rect::at(from, from_size),
                                        area.top_left() + to, {.scale = to_size / from_size});
    };
    const Vec2 square{corner, corner};
    // Where the right and bottom borders begin, in the sprite and in the area.
    const Vec2 source_far = runtime.sprites.size(sprite) - square;
    // With a corner of 32, a 96 by 96 sprite and a 300 by 200 area, source_far is (64, 64), far is
    // (268, 168) and inner is (236, 136).
    const Vec2 far = area.size() - square;
    const Vec2 inner = far - square;

    for (const Vec2 side : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        stretch(source_far * side, square, far * side, square);
    }
    stretch(square, source_far - square, square, inner);
    for (const double side : {0, 1}) {
        stretch({source_far.x * side, corner}, {corner, 1}, {far.x * side, corner},
                {corner, inner.y});
        stretch({corner, source_far.y * side}, {1, corner}, {corner, far.y * side},
                {inner.x, corner});
    }
}

void draw_shadow(platform::Runtime& runtime, Vec2 position, double alpha, platform::SpriteId sprite,
                 double extra) {
    platform::Canvas& canvas = runtime.canvas;
    const Vec2 size = runtime.sprites.size(sprite);
    const platform::Pen before = std::exchange(canvas.pen, {.colour = base::black, .alpha = alpha});
    canvas.fill_ellipse(
        Rect::around(position + Vec2{0, size.y}, {size.x + extra, (size.y + extra) / 4}));
    canvas.pen = before;
}

void draw_bobbing(const platform::Instance& instance, double bob, double scale) {
    platform::Runtime& runtime = instance.runtime();
    // The bob also widens the shadow: y grows downward, so a positive bob lowers the figure and
    // spreads the ellipse.
    draw_shadow(runtime, instance.position, 0.25, instance.sprite_index, bob);
    const double height = runtime.sprites.size(instance.sprite_index).y;
    // At rest, a sprite 32 high is drawn 16 below the position, one 48 high only 8 below.
    runtime.canvas.draw_sprite(
        instance.sprite_index, instance.image_index,
        instance.position + Vec2{0, 32 - height / 2 + bob},
        {.scale = {scale, scale}, .angle = instance.image_angle, .alpha = instance.image_alpha});
}

void draw_label(platform::Canvas& canvas, Vec2 centre, std::string_view text, platform::FontId font,
                base::Colour colour, double alpha) {
    const platform::Pen before = std::exchange(
        canvas.pen, {colour, alpha, font, platform::HAlign::centre, platform::VAlign::middle});
    canvas.draw_text(centre, text);
    canvas.pen = before;
}

}  // namespace world
