/*
 * Gives two-state controls their label, hit test and flip, and lays out those with a square mark.
 * `SquareToggle::run` fixes the frame: it places the mark, leaves its input and drawing to the
 * subclass's `run_mark`, then draws the label and marks the focus. Label, hit test and focus frame
 * are all derived from the same mark rectangle, so they move with it.
 */
#include "toolkit/toggle.h"

namespace toolkit {

Toggle::Toggle(ControlType type, const Config& config, double effect_speed, Vec2 corner,
               std::string label)
    : Control(type, corner, config, effect_speed),
      WithLabel{std::move(label)},
      WithLabelFont{config.default_label_font} {
    ui_padding_horizontal = 8;
}

// Starts at the mark's edge and includes the padding, so the gap before the label can be pressed
// too. A mark ending at 30 with a label 40 wide and a padding of 8 gives 30 to 78.
Rect Toggle::label_area(Painter& paint, const Rect& mark) const {
    paint.select_font(ui_label_font);
    const Vec2 size = paint.measure(ui_label) + Vec2{ui_padding_horizontal, 0};
    return Rect::at({mark.right, mark.centre().y - size.y / 2}, size);
}

bool Toggle::covers(Painter& paint, const Rect& mark, const Pointer& pointer) const {
    return pointer.over(label_area(paint, mark)) || pointer.over(mark);
}

Contact Toggle::flip_on_input(Toolkit& ui, const Rect& mark) {
    const Pointer pointer = read_pointer(ui);
    const Contact touch = take_input(pointer, covers(ui.paint, mark, pointer), enter_pressed(ui));
    if (touch.triggered) ui_checked = !ui_checked;
    return touch;
}

void Toggle::draw_label(Painter& paint, const Rect& mark) const {
    paint.select_font(ui_label_font);
    paint.shadowed_text({mark.right + ui_padding_horizontal, mark.centre().y}, ui_label,
                        ui_enable ? ui_foreground_colour : grey, ui_enable && ui_shadow,
                        left_middle);
}

SquareToggle::SquareToggle(ControlType type, double standard_side, const Config& config,
                           Vec2 corner, double size, std::string label)
    : Toggle(type, config, effect_step(config, 50), corner, std::move(label)),
      Square{size},
      standard_side_(standard_side) {}

std::optional<bool> SquareToggle::entered(Toolkit& ui) const {
    const double side = size_or(ui_size, standard_side_);
    return covers(ui.paint, Rect::at(position(), {side, side}), read_pointer(ui));
}

void SquareToggle::run(Toolkit& ui) {
    const double gap = ui_padding_horizontal;
    // The padding comes off both sides: a size of 40 with a padding of 8 leaves a mark of 24. The
    // `max` brings an automatic size, which the subtraction would distort, back to `automatic`, so
    // that the standard side applies.
    const double side = size_or(std::max(ui_size - 2 * gap, automatic), standard_side_);
    const Rect mark = Rect::at(position() + Vec2{gap, gap}, {side, side});
    // The pixel is read before `run_mark` draws, while it still shows what lies behind the mark.
    run_mark(ui, mark,
             ui_inner_colour ? *ui_inner_colour : ui.runtime.canvas.read_pixel(mark.centre()));
    draw_label(ui.paint, mark);

    const double right = label_area(ui.paint, mark).right + gap;
    mark_focus(ui, spread({ui_x, ui_y, right, mark.bottom + gap}, {1, 1, 2, 2}));
}

}  // namespace toolkit
