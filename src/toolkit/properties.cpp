/*
 * Gives access by handle to what records have in common. Most functions pass a pointer to the
 * member, whose class decides which kinds of record qualify, together with their own name for
 * error reports. The few that do more work set several members, or pick the member by the kind of
 * control.
 */
#include "toolkit/properties.h"

#include "toolkit/textbox.h"
#include "toolkit/toggle.h"

namespace toolkit {

ControlType ui_get_type(const Toolkit& ui, Handle control) {
    return ui.get(control, &Control::ui_type, __func__);
}

bool ui_get_entered(Toolkit& ui, Handle control) {
    const auto* found = ui.require<Control>(control, __func__, Error::type_not_found);
    if (!found) return false;
    // Empty for a control without such a test, as a range slider is; that is reported as a wrong
    // type and read as false.
    const std::optional<bool> entered = found->entered(ui);
    if (!entered) ui.report(Error::type_not_found, __func__);
    return entered.value_or(false);
}

bool ui_set_foreground_colour(Toolkit& ui, Handle control, Colour colour) {
    return ui.set(control, &Styled::ui_foreground_colour, colour, __func__);
}

bool ui_set_background_colour(Toolkit& ui, Handle control, std::optional<Colour> colour) {
    return ui.set(control, &Styled::ui_background_colour, colour, __func__);
}

bool ui_set_inner_colour(Toolkit& ui, Handle control, std::optional<Colour> colour) {
    return ui.set(control, &WithInnerColour::ui_inner_colour, colour, __func__);
}

bool ui_set_text_font(Toolkit& ui, Handle control, FontId font) {
    return ui.set(control, &WithFont::ui_font, font, __func__);
}

// A font that does not exist is stored all the same. When a range slider draws with it,
// `Painter::select_font` leaves the current font in place.
bool ui_set_label_font(Toolkit& ui, Handle control, FontId font) {
    return ui.set(control, &WithLabelFont::ui_label_font, font, __func__);
}

bool ui_get_enable(const Toolkit& ui, Handle control) {
    return ui.get(control, &Control::ui_enable, __func__);
}

bool ui_set_enable(Toolkit& ui, Handle control, bool enable) {
    return ui.set(control, &Control::ui_enable, enable, __func__);
}

bool ui_get_focus(const Toolkit& ui, Handle control) {
    return ui.get(control, &Control::ui_focus, __func__);
}

bool ui_set_focus(Toolkit& ui, Handle control, bool focus) {
    auto* found = ui.require<Control>(control, __func__);
    if (!found) return false;
    // The loop also clears the control itself, so its own flag must be written afterwards. Taking
    // the focus away touches no other control.
    if (focus) {
        for (Control* other : ui.ui_global_controls()) other->ui_focus = false;
    }
    found->ui_focus = focus;
    return true;
}

bool ui_get_checked(const Toolkit& ui, Handle control) {
    return ui.get(control, &Toggle::ui_checked, __func__);
}

// Changes the flag alone. A radio button's mark follows as it is drawn, and only while it is
// enabled.
bool ui_set_checked(Toolkit& ui, Handle control, bool checked) {
    return ui.set(control, &Toggle::ui_checked, checked, __func__);
}

double ui_get_position(const Toolkit& ui, Handle control, Axis axis) {
    return ui.get(control, axis == Axis::horizontal ? &Placed::ui_x : &Placed::ui_y, __func__);
}

bool ui_set_position(Toolkit& ui, Handle control, double x, double y) {
    auto* placed = ui.require<Placed>(control, __func__);
    if (placed) *placed = {x, y};
    return placed != nullptr;
}

double ui_get_padding(const Toolkit& ui, Handle control, Axis axis) {
    // Two separate calls, because horizontal padding belongs to every control and vertical only to
    // padded ones. One shared pointer would have the narrower class and shut the others out of the
    // horizontal value.
    return axis == Axis::horizontal
               ? ui.get(control, &Control::ui_padding_horizontal, __func__)
               : ui.get(control, &PaddedControl::ui_padding_vertical, __func__);
}

bool ui_set_padding(Toolkit& ui, Handle control, double horizontal, double vertical) {
    // Vertical padding is written only where there is any; the result and any error come from the
    // horizontal one, which each control has.
    if (auto* padded = ui.find<PaddedControl>(control)) padded->ui_padding_vertical = vertical;
    return ui.set(control, &Control::ui_padding_horizontal, horizontal, __func__);
}

double ui_get_size(const Toolkit& ui, Handle control, Axis axis) {
    return ui.get(control, axis == Axis::horizontal ? &Sized::ui_width : &Sized::ui_height,
                  __func__);
}

bool ui_set_size(Toolkit& ui, Handle control, double width, double height) {
    // A control with two sides stores both as given. Otherwise it must be a square one: 20 by 30
    // makes it 30, and a record of neither kind fails in the last call.
    if (auto* sized = ui.find<Sized>(control)) {
        *sized = {width, height};
        return true;
    }
    return ui.set(control, &Square::ui_size, std::max(width, height), __func__);
}

std::string ui_get_text(const Toolkit& ui, Handle control) {
    return ui.get(control, &WithText::ui_text, __func__);
}

bool ui_set_text(Toolkit& ui, Handle control, std::string text) {
    // Must come before the next statement, which moves the text away. For other kinds of record
    // there is no second text to keep in step.
    if (auto* box = ui.find<TextBox>(control)) box->ui_alias_text = text;
    return ui.set(control, &WithText::ui_text, std::move(text), __func__);
}

std::string ui_get_label(const Toolkit& ui, Handle control) {
    return ui.get(control, &WithLabel::ui_label, __func__);
}

bool ui_set_label(Toolkit& ui, Handle control, std::string label) {
    return ui.set(control, &WithLabel::ui_label, std::move(label), __func__);
}

}  // namespace toolkit
