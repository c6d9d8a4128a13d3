/*
 * Keeps the state of one dialog and draws it. Keys, typed text and pointer events change the entry
 * and the highlighted button, and `choose` turns a decision into the answer that the owner watches
 * for. Nothing about the layout is stored: `lay_out` works it out from the overlay's size for
 * every pointer event and every drawing, so clicks land on what is shown.
 */
#include "platform/dialog_box.h"

#include <utility>

#include "base/utf8.h"
#include "platform/input.h"

namespace platform {
namespace {

constexpr double padding = 20;
constexpr double spacing = 14;
constexpr double row_height = 36;
constexpr double button_width = 112;
constexpr std::size_t longest_text = 2000;

constexpr Colour outline = Colour::from_rgb(0x2B1F2E);
constexpr Colour wood = Colour::from_rgb(0x9C6238);
constexpr Colour parchment = Colour::from_rgb(0xF3E2BC);
constexpr Colour paper = Colour::from_rgb(0xFFFAEC);
constexpr Colour leaf = Colour::from_rgb(0x4E8A3C);
constexpr Colour rust = Colour::from_rgb(0xB23A3A);

// The flow applies before scaling, so the wrap width grows as the text shrinks: 360 at a scale of
// 0.9 wraps at 400, which is drawn 360 wide.
TextFlow flow_within(double width, double scale) {
    return {.wrap_width = width / scale, .split_words = true};
}

void draw_plate(Canvas& canvas, const Rect& area, Colour rim, Colour face) {
    canvas.pen.colour = rim;
    canvas.fill_rounded_rect(area, {6, 6});
    canvas.pen.colour = face;
    // The face is inset by 2 and its radius is smaller by 2, which keeps the rim equally wide
    // around the corners.
    canvas.fill_rounded_rect(area.grown(-2), {4, 4});
}

}  // namespace

DialogBox::DialogBox(Dialog dialog, Fonts& fonts, Faces faces)
    : dialog_(std::move(dialog)), fonts_(fonts), faces_(faces), entry_(dialog_.default_answer) {
    // Cut before escaping, so that the cut cannot split an escape. Only the text of errors is
    // escaped; messages and prompts keep theirs as given.
    dialog_.text.resize(base::utf8::offset(dialog_.text, longest_text));
    if (is_error()) dialog_.text = escape_text(dialog_.text);
}

// `none` leaves the answer unset, so the dialog stays open.
void DialogBox::choose(Choice choice) {
    if (choice == Choice::accept) answer_ = entry_;
    if (choice == Choice::decline) answer_ = dialog_.default_answer;
}

void DialogBox::handle(const KeyEvent& event) {
    if (!event.down) return;
    // Comes before the test for repeats, so holding the key down goes on deleting.
    if (event.key == Key::backspace) base::utf8::pop_back(entry_);
    // A key that is still down from the dialog before must not answer this one too.
    if (event.repeat) return;
    if (event.key == Key::enter) choose(Choice::accept);
    if (event.key == Key::escape) choose(Choice::decline);
}

void DialogBox::handle(const TextEvent& event) {
    if (is_prompt() && base::utf8::length(entry_) < Input::max_typed_length) entry_ += event.text;
}

void DialogBox::handle(PointerEvent::Action action, Vec2 point, Size overlay) {
    const Places places = lay_out(overlay);
    hovered_ = places.accept.contains(point)    ? Choice::accept
               : places.decline.contains(point) ? Choice::decline
                                                : Choice::none;
    if (action == PointerEvent::Action::press) pressed_ = hovered_;
    if (action == PointerEvent::Action::release) {
        // A button counts only if the pointer is pressed and released on it. Sliding off before
        // the release cancels the click, and a click beside the buttons chooses `none`.
        if (pressed_ == hovered_) choose(pressed_);
        pressed_ = Choice::none;
    }
}

DialogBox::Places DialogBox::lay_out(Size overlay) const {
    // Leaves room for the frame. In an overlay 400 wide the content is 340, the panel 380 and the
    // wooden plate around it 392.
    const double width = std::min(is_error() ? 520.0 : 360.0, overlay.width - 3 * padding);
    const double heading_height = is_error() ? row_height : 0;
    const double field_height = is_prompt() ? row_height + spacing : 0;
    const double fixed_height = heading_height + field_height + spacing + row_height;

    // A long text is set smaller until the box fits the window.
    Places places;
    // What the fixed parts leave, but at least one row. A prompt's fixed parts take 100, so an
    // overlay 600 high leaves 440 for text.
    const double room = std::max(overlay.height - 3 * padding - fixed_height, row_height);
    const auto text_size = [&] {
        return fonts_.measure(faces_.text, dialog_.text, flow_within(width, places.text_scale)) *
               places.text_scale;
    };
    // Each step wraps the text anew, as smaller text fits more on a line. It stops after nine
    // steps at the latest, at a scale of about 0.39.
    while (places.text_scale > 0.4 && text_size().y > room) {
        places.text_scale *= 0.9;
    }
    const double text_height = std::min(text_size().y, room);

    const Rect inner = Rect::around(overlay.vec() / 2, {width, fixed_height + text_height});
    places.panel = inner.grown(padding);
    places.heading = Rect::at(inner.top_left(), {width, heading_height});
    places.text = Rect::at({inner.left, places.heading.bottom}, {width, text_height});
    places.accept =
        Rect::around({inner.centre().x, inner.bottom - row_height / 2}, {button_width, row_height});
    if (is_prompt()) {
        // Moves the two buttons 63 each way from the middle, which leaves `spacing` between them.
        const Vec2 apart{(button_width + spacing) / 2, 0};
        places.field = Rect::at({inner.left, places.text.bottom + spacing}, {width, row_height});
        places.decline = places.accept.moved(-apart);
        places.accept = places.accept.moved(apart);
    }
    return places;
}

void DialogBox::draw(Canvas& canvas, Size overlay, bool caret_shown) const {
    const Places places = lay_out(overlay);
    // The caller's pen is put aside here and restored at the end. The new one starts with a dark,
    // partly transparent colour that dims everything behind the dialog.
    const Pen pen = std::exchange(canvas.pen, {.colour = outline, .alpha = 0.55});
    canvas.fill_rect(Rect::at({}, overlay.vec()));
    canvas.pen.alpha = 1;
    draw_plate(canvas, places.panel.grown(6), outline, wood);
    draw_plate(canvas, places.panel, outline, parchment);

    canvas.pen = {.colour = rust, .font = faces_.strong, .halign = HAlign::centre};
    if (is_error()) {
        const bool fatal = dialog_.kind == Dialog::Kind::fatal_error;
        canvas.draw_text({places.heading.centre().x, places.heading.top},
                         fatal ? "The game cannot go on" : "Something went wrong");
    }
    canvas.pen.colour = outline;
    canvas.pen.font = faces_.text;
    const double scale = places.text_scale;
    canvas.draw_text({places.text.centre().x, places.text.top}, dialog_.text,
                     {.scale = {scale, scale}, .flow = flow_within(places.text.width(), scale)});

    if (is_prompt()) {
        draw_field(canvas, places.field, caret_shown);
        draw_button(canvas, places.decline, Choice::decline);
    }
    draw_button(canvas, places.accept, Choice::accept);
    canvas.pen = pen;
}

void DialogBox::draw_field(Canvas& canvas, const Rect& field, bool caret_shown) const {
    draw_plate(canvas, field, wood, paper);
    // Set after the plate, which leaves its own colour in the pen.
    canvas.pen = {.colour = outline, .font = faces_.text, .valign = VAlign::middle};
    const Rect inner = field.grown(-9);

    // The end of the entry, as much of it as fits.
    const std::string stars(base::utf8::length(entry_), '*');
    // Both choices are const strings that outlive the view, so it refers to one of them and not to
    // a temporary copy.
    std::string_view shown = dialog_.masked ? stars : entry_;
    // Measured in its escaped form, as it is drawn. Characters come off the front before escaping,
    // so no escape is cut in half.
    while (!shown.empty() && canvas.text_size(escape_text(shown)).x > inner.width()) {
        base::utf8::pop_front(shown);
    }
    const std::string text = escape_text(shown);
    canvas.draw_text({inner.left, inner.centre().y}, text);
    if (caret_shown) {
        const double x = inner.left + canvas.text_size(text).x + 1;
        canvas.fill_rect({x, inner.top, x + 2, inner.bottom});
    }
}

void DialogBox::draw_button(Canvas& canvas, const Rect& area, Choice choice) const {
    Colour face = choice == Choice::accept ? leaf : wood;
    // Darker while held down, lighter when merely pointed at. A pressed button that the pointer
    // has left shows its plain face, matching a release there that does nothing.
    if (hovered_ == choice) face = mix(face, pressed_ == choice ? outline : paper, 0.2);
    draw_plate(canvas, area, outline, face);
    canvas.pen = {
        .colour = paper, .font = faces_.strong, .halign = HAlign::centre, .valign = VAlign::middle};
    canvas.draw_text(area.centre(), choice == Choice::accept ? "OK" : "Cancel");
}

}  // namespace platform
