/*
 * Runs the slider: a drag turns the pointer's place on the track into a value, and the drawing
 * turns the value back into the thumb's place. Both directions go through the same limits, so a
 * stored value outside them is shown at the nearest permitted one. While dragged, the slider also
 * shows the value in a bubble that grows out of the thumb.
 */
#include "toolkit/range.h"

namespace toolkit {
namespace {

constexpr double track_width = 3;

}  // namespace

Handle ui_range_create(Toolkit& ui, double x, double y, double width, double height) {
    return ui.create<Range>(ui.settings(), Vec2{x, y}, given_size(width, height)).handle;
}

double ui_range_get_value(const Toolkit& ui, Handle control) {
    return ui.get(control, &Range::ui_value, __func__);
}

bool ui_range_set_value(Toolkit& ui, Handle control, double value) {
    return ui.set(control, &Range::ui_value, value, __func__);
}

bool ui_range_set_max(Toolkit& ui, Handle control, double scale) {
    return ui.set(control, &Range::ui_rangesize, scale, __func__);
}

bool ui_range_set_limit(Toolkit& ui, Handle control, double lower, double upper) {
    // If the first call fails, the second is not tried, so a bad handle is reported once.
    return ui.set(control, &Range::ui_minval, lower, __func__) &&
           ui.set(control, &Range::ui_maxval, upper, __func__);
}

void ui_range_draw(Toolkit& ui, Handle control) {
    ui.draw<Range>(control, __func__);
}

Range::Range(const Config& config, Vec2 corner, Sized size)
    : PaddedControl(ControlType::range, corner, config, effect_step(config, 40)), Sized(size) {
    ui_background_colour = light_grey;
    ui_foreground_colour = config.default_background_colour;
}

void Range::run(Toolkit& ui) {
    Painter& paint = ui.paint;
    paint.select_font(ui_label_font);
    if (ui_enable) {
        // The drag is handled before anything is painted, so the thumb already stands at the new
        // value in this frame.
        draw_track(paint, drag(ui));
        paint.circle(thumb(), size().y / 2, ui_foreground_colour);
        animate(ui_top, ui_clicked);
        if (ui_top > 0) draw_bubble(paint);
    } else {
        paint.line(on_track(0), on_track(1), track_width, light_grey);
        paint.circle(thumb(), size().y / 2, grey);
    }
    mark_focus(ui, spread(outer_box(size()), {0, 0, 1, 1}));
}

Contact Range::drag(Toolkit& ui) {
    const Pointer pointer = read_pointer(ui);
    const Contact touch = take_input(pointer, pointer.over(outer_box(size())), enter_pressed(ui));
    if (touch.pressed) ui_clicked = true;
    // Only the start needs the pointer on the slider; after that it may leave while the button is
    // held. The width is checked because it divides below.
    if (ui_clicked && pointer.held && size().x > 0) {
        // With the track from 100 to 300 and a scale of 100, a pointer at 150 gives 0.25 and the
        // value 25. Past either end the limits catch it.
        const double part = (pointer.position.x - on_track(0).x) / size().x;
        ui_value = within_limits(std::round(part * ui_rangesize));
    }
    if (pointer.released) ui_clicked = false;
    return touch;
}

double Range::within_limits(double value) const {
    // The lower limit is applied last and so wins: limits of 60 and 40 give 60 for any value.
    return std::max({0.0, ui_minval, std::min({ui_rangesize, ui_maxval, value})});
}

double Range::fraction(double value) const {
    // A scale of zero or less would make the division meaningless, so everything then sits at the
    // left end.
    return ui_rangesize > 0 ? std::clamp(value / ui_rangesize, 0.0, 1.0) : 0;
}

Vec2 Range::on_track(double part) const {
    return position() + padding() + size() * Vec2{part, 0.5};
}

Vec2 Range::thumb() const {
    const auto [width, height] = size();
    // The thumb's centre stays half a height inside both ends, so the disc never sticks out. At
    // 200 by 16 it runs from 8 to 192, and halfway up the scale it is at 100.
    return on_track(0) + Vec2{height / 2 + (width - height) * fraction(within_limits(ui_value)), 0};
}

void Range::draw_track(Painter& paint, const Contact& contact) const {
    const Vec2 start = on_track(0);
    const Vec2 end = on_track(1);
    if (ui_shadow) {
        paint.line(start, end + Vec2{-2 * ui_padding_horizontal, 1}, track_width,
                   shadow(contact.shadow_alpha()));
    }
    paint.line(start, end, track_width, background());

    const Colour barred = ui_colour_lighter(Colour::from_rgb(0xF44336));
    // Stretches that the limits rule out are painted over the track: a lower limit of 20 on a
    // scale of 100 marks the first fifth.
    if (ui_minval > 0) paint.line(start, on_track(fraction(ui_minval)), track_width, barred);
    if (ui_maxval < ui_rangesize) {
        paint.line(on_track(fraction(ui_maxval)), end, track_width, barred);
    }
}

void Range::draw_bubble(Painter& paint) const {
    // Measured on the scale's end, not on the current value, so the bubble keeps its size while
    // the number changes.
    const double half = paint.measure(base::number_to_text(ui_rangesize)).x / 2;
    const double x = thumb().x;
    const double top = ui_y + ui_padding_vertical;
    const double dip = 0.05 * size().y;
    const Ink ink{ui_foreground_colour, ui_top};

    paint.circle({x - 1, ui_y + (ui_padding_vertical + dip - 20) * ui_top}, (half + 4) * ui_top,
                 ink);
    // The tail that joins the bubble to the thumb appears only when the bubble is nearly full
    // grown.
    if (ui_top > 0.9) {
        const double base = top + (dip - half) * ui_top;
        paint.triangle({x - half, base}, {x + half, base}, {x, top + 2}, ink);
    }
    paint.text({x, top + dip - 28}, base::number_to_text(within_limits(ui_value)),
               {ui_inner_colour.value_or(base::white), ui_top},
               {.across = platform::HAlign::centre, .scale = ui_top});
}

}  // namespace toolkit
