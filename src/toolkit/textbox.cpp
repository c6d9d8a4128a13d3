/*
 * Creates text boxes, sets their fields through handles and runs a box for one frame. `run`
 * measures the box, clamps the caret and builds a `TextWindow`; an enabled box then takes the
 * pointer, floats its label, blinks the caret and edits, in that order, before it draws. One
 * window serves both the editing and the drawing of a frame. The painter's selected font is state
 * that these steps share and change, so label and text each select their own again before they are
 * drawn.
 */
#include "toolkit/textbox.h"

#include "base/utf8.h"
#include "toolkit/keyboard.h"
#include "toolkit/text_window.h"

namespace toolkit {
namespace {

// Centres 12 pixels apart leave a gap of 4 between dots that are 8 across.
constexpr double dot_pitch = 12;
constexpr double dot_radius = 4;

}  // namespace

Handle ui_textbox_create(Toolkit& ui, double x, double y, double width, double height,
                         std::string label) {
    return ui
        .create<TextBox>(ui.settings(), Vec2{x, y}, given_size(width, height), std::move(label))
        .handle;
}

// `__func__` puts this function's own name into the error report when the handle names no text
// box. Only the field is written here; the text that the box already holds is not checked against
// it.
bool ui_textbox_set_maxchar(Toolkit& ui, Handle control, int limit) {
    return ui.set(control, &TextBox::ui_maxchar, limit, __func__);
}

bool ui_textbox_set_readonly(Toolkit& ui, Handle control, bool readonly) {
    return ui.set(control, &TextBox::ui_readonly, readonly, __func__);
}

bool ui_textbox_set_acceptable(Toolkit& ui, Handle control, Acceptable set) {
    return ui.set(control, &TextBox::ui_acceptable, set, __func__);
}

bool ui_textbox_set_password(Toolkit& ui, Handle control, bool password) {
    return ui.set(control, &TextBox::ui_password, password, __func__);
}

bool ui_textbox_changed(Toolkit& ui, Handle control) {
    // Any live record is asked, and only a text box can answer yes.
    if (!ui.require(control, __func__)) return false;
    // `find` stays silent on a record of another type, where `require` would report a mismatch.
    auto* box = ui.find<TextBox>(control);
    return box && box->changed(ui.runtime.input);
}

void ui_textbox_draw(Toolkit& ui, Handle control) {
    ui.draw<TextBox>(control, __func__);
}

TextBox::TextBox(const Config& config, Vec2 corner, Sized size, std::string label)
    : PaddedControl(ControlType::textbox, corner, config, config.effect_speed),
      Sized(size),
      WithLabel{std::move(label)},
      WithFont{config.default_text_font},
      WithLabelFont{config.default_label_font} {
    ui_foreground_colour = grey;
}

// Both sets are plain ASCII ranges: `letters` refuses spaces and accented letters, and `digits`
// refuses a sign or a decimal point, so of "-1.5" only "1" and "5" pass.
bool TextBox::accepts(char32_t code) const {
    switch (ui_acceptable) {
        case Acceptable::letters:
            return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
        case Acceptable::digits: return code >= '0' && code <= '9';
        default: return true;
    }
}

// Asking changes the answer, because `ui_changed` is flipped as well as returned: with a text
// ending in "a" and "b" typed last, successive calls give true, false, true. A call that fails the
// first test leaves the flag as it was.
bool TextBox::changed(const platform::Input& input) {
    const auto code = static_cast<char32_t>(input.recent_key());
    const bool edits = (code >= 32 && code <= 127) || code == '\b';
    if (ui_readonly || !ui_focus || !edits || !accepts(code)) return false;

    const std::string_view last = base::utf8::substr(ui_text, base::utf8::length(ui_text) - 1);
    ui_changed = !ui_changed && last != input.recent_character();
    return ui_changed;
}

std::optional<bool> TextBox::entered(Toolkit& ui) const {
    return read_pointer(ui).over(outer_box(measure(ui.paint)));
}

void TextBox::run(Toolkit& ui) {
    Painter& paint = ui.paint;
    const Vec2 size = measure(paint);
    // The text can have become shorter since the last frame, so the caret is pulled back to its
    // end before the window is built from the box.
    ui_beam_position = std::min(ui_beam_position, base::utf8::length(ui_text));
    TextWindow window(*this, paint, size.x);
    if (ui_enable) {
        run_enabled(ui, window, size);
    } else {
        const double floated = float_label(paint);
        draw_underline(paint, size, {}, light_grey);
        draw_text(paint, window, false);
        draw_label(paint, floated, grey);
    }
    mark_focus(ui, spread(outer_box(size), {0, 0, 1, 1}));
}

void TextBox::run_enabled(Toolkit& ui, TextWindow& window, Vec2 size) {
    Painter& paint = ui.paint;
    // A read-only box skips the pointer altogether, so a press neither gives it the focus nor
    // takes it away here.
    const Contact touch = ui_readonly ? Contact{} : follow_pointer(ui, window, size);
    const double floated = float_label(paint);
    // The short circuit stops the blink counter while the box lacks the focus; it goes on from the
    // same count later.
    const bool with_caret = ui_focus && blink();
    if (ui_focus && !ui_readonly) window.edit(ui.runtime.input);

    // Without effects the blend must not pass through shades: a label floated to 0.9 is floored to
    // 0, and only a full 1 switches the colour.
    const double blend = !ui_text.empty() ? 1 : ui_effect ? floated : std::floor(floated);
    const Colour accent = base::mix(ui_foreground_colour, background(), blend);
    if (ui_shadow) draw_underline(paint, size, one_down, shadow(touch.shadow_alpha()));
    draw_underline(paint, size, {}, accent);
    draw_text(paint, window, with_caret);
    draw_label(paint, floated, accent);
}

// The line height is that of the selected font, so the font is selected first, and it stays
// selected for the caller.
Vec2 TextBox::measure(Painter& paint) const {
    paint.select_font(ui_font);
    return size_or({field_width, paint.line_height()});
}

Contact TextBox::follow_pointer(Toolkit& ui, const TextWindow& window, Vec2 size) {
    // Read before `take_input`, which can change the focus; both branches below need the earlier
    // value.
    const bool had_focus = ui_focus;
    const Pointer pointer = read_pointer(ui);
    const Contact touch = take_input(pointer, pointer.over(outer_box(size)));
    if (touch.pressed) {
        // Characters typed before the box gained the focus are dropped, since `edit` runs later in
        // this same frame. A press on a box that already has the focus keeps them.
        if (!had_focus) ui.runtime.input.typed_text.clear();
        // Dots stand at a fixed pitch, so an offset measured along the hidden characters would not
        // match them; a press on a password puts the caret after the window's length instead.
        ui_beam_position = ui_password
                               ? window.length()
                               : window.position_at(pointer.position.x - content_box(size).left);
    } else if (ui.ui_keyboard && ui.ui_keyboard->serves(handle)) {
        // A press on the keyboard's keys lies outside the box, and without this it would cost the
        // box the focus that it is typing into.
        ui_focus = had_focus;
    }
    return touch;
}

// With a text the label jumps to its full travel; an empty box moves it there step by step with
// the focus, and back without it. For a travel of 20, a top of 5 gives 0.25 and a top of 25 is
// capped at 1.
double TextBox::float_label(Painter& paint) {
    paint.select_font(ui_label_font);
    const double travel = raised_label_scale * paint.line_height() + ui_padding_vertical;
    if (!ui_text.empty()) {
        ui_label_top = travel;
    } else if (ui_enable && !(ui_focus && ui_readonly)) {
        // Floated higher than the travel, as after the padding shrank, it stays while focused.
        const bool above = ui_focus && ui_effect && ui_label_top > travel;
        if (!above) animate(ui_label_top, ui_focus, travel);
    }
    // A travel of zero makes the quotient infinite or not a number; it then counts as fully
    // floated.
    return std::min(base::finite_or(ui_label_top / travel, 1), 1.0);
}

// At 60 frames per second the caret shows for counts 1 to 29 and hides for 30 to 60; the next call
// resets the count and hides it once more. In a read-only box the count stands still, so the caret
// does not blink.
bool TextBox::blink() {
    constexpr int period = platform::frames_per_second;
    if (!ui_readonly && ++ui_beam > period) {
        ui_beam = 0;
        return false;
    }
    return 2 * ui_beam < period;
}

void TextBox::draw_underline(Painter& paint, Vec2 size, Vec2 offset, Ink ink) const {
    const Vec2 start = Vec2{content_box(size).left, outer_box(size).bottom} + offset;
    paint.line(start, start + Vec2{size.x, 0}, ui_enable && ui_focus ? 2 : 1, ink);
}

void TextBox::draw_text(Painter& paint, const TextWindow& window, bool with_caret) const {
    paint.select_font(ui_font);
    if (ui_password) {
        draw_dots(paint, window, with_caret);
        return;
    }
    const Vec2 start = position() + padding();
    // The text is escaped so that a "#" typed by the user is drawn as a character and not read as
    // a control mark.
    paint.shadowed_text(start, platform::escape_text(window.text()), text_colour(),
                        ui_enable && ui_shadow);
    if (!with_caret) return;

    const Vec2 top = start + Vec2{window.caret_offset() + 1, 0};
    const Vec2 bottom = top + Vec2{0, paint.line_height()};
    if (ui_shadow) paint.line(top, bottom + one_down, 1, shadow(fine_shadow_alpha));
    paint.line(top, bottom, 1, text_colour());
}

void TextBox::draw_dots(Painter& paint, const TextWindow& window, bool with_caret) const {
    // Only whole dots count: a width of 100 has room for 8, as 100 / 12 is cut down.
    const auto room = base::truncate<std::size_t>(window.width() / dot_pitch);
    const Vec2 line{0, paint.line_height()};
    Vec2 top = position() + padding();
    for (std::size_t dots = std::min(window.length(), room); dots > 0; --dots) {
        const Vec2 centre = top + line / 2 + Vec2{2, 0};
        if (ui_enable) paint.circle(centre + one_down, dot_radius, shadow(fine_shadow_alpha));
        paint.circle(centre, dot_radius, text_colour());
        top.x += dot_pitch;
    }
    if (!with_caret) return;

    // The loop has moved `top` past the last dot, so the caret stands at the end of the dots
    // whatever `ui_beam_position` says; with no dots it stands at the start.
    paint.line(top + one_down, top + line + one_down, 1, shadow(fine_shadow_alpha));
    paint.line(top, top + line, 1, text_colour());
}

void TextBox::draw_label(Painter& paint, double floated, Colour colour) const {
    // The label shrinks as it rises: floated by 0.25 it is drawn at 0.75, but never below
    // `raised_label_scale`.
    paint.select_font(ui_label_font);
    paint.text(position() + padding() - Vec2{0, ui_label_top}, ui_label, colour,
               {.scale = std::max(1 - floated, raised_label_scale)});
}

}  // namespace toolkit
