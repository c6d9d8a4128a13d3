/*
 * Paints the square and tick of a checkbox after letting the frame's input flip it. The fade
 * chases the checked state, so the tick goes on being drawn while it fades out. A disabled box
 * takes no input and shows its state without a fade.
 */
#include "toolkit/checkbox.h"

namespace toolkit {
namespace {

/// Its long stroke grows out of the centre as it fades in.
void draw_tick(Painter& paint, const Rect& box, Colour colour, double progress) {
    const double stroke = std::round(std::min(box.width() / 8, 3.0));
    const double size = std::min(box.width(), 20.0);
    const Vec2 start = box.centre() + Vec2{-size / 2.66, -size / 16};
    const Vec2 foot = box.centre() + Vec2{-size / 8, size / 5.33};
    // Only the offset is scaled: for size 20 the finished tip lies at (6.25, -5) from the centre,
    // and at half of that when progress is 0.5.
    const Vec2 tip = box.centre() + Vec2{size / 3.2, -size / 4} * progress;
    paint.line(start, foot, stroke, {colour, progress});
    paint.line(foot, tip, stroke, {colour, progress});
}

}  // namespace

Handle ui_checkbox_create(Toolkit& ui, double x, double y, double size, std::string label) {
    return ui.create<Checkbox>(ui.settings(), Vec2{x, y}, size, std::move(label)).handle;
}

void ui_checkbox_draw(Toolkit& ui, Handle control) {
    ui.draw<Checkbox>(control, __func__);
}

void Checkbox::run_mark(Toolkit& ui, const Rect& mark, Colour inner) {
    Painter& paint = ui.paint;
    if (!ui_enable) {
        paint.rounded(mark, 4, pale_grey);
        if (ui_checked) draw_tick(paint, mark, inner, 1);
        return;
    }
    const Contact touch = flip_on_input(ui, mark);
    animate(ui_alpha, ui_checked);

    if (ui_shadow) {
        paint.rect(mark.grown(1), shadow(touch.shadow_alpha()));
        paint.rect(spread(mark, {1, 1, 1, 2}), shadow(touch.shadow_alpha()));
    }
    paint.rect(mark, ui_foreground_colour);
    // Painting the inner colour 2 pixels smaller leaves the foreground as a frame; the background
    // then fades in over both.
    paint.rect(mark.grown(-2), inner);
    if (ui_alpha > 0) {
        paint.rect(mark, {background(), ui_alpha});
        draw_tick(paint, mark, inner, ui_alpha);
    }
}

}  // namespace toolkit
