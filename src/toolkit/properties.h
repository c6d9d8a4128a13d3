// Reading and changing what several kinds of record have. Setters store what they are given,
// unchecked, and getters give what is stored: a width of `automatic` comes back as that.
#pragma once

#include "toolkit/toolkit.h"

namespace toolkit {

enum class Axis { horizontal, vertical };

ControlType ui_get_type(const Toolkit& ui, Handle control);
/// Whether the pointer is over it, enabled or not. A range slider has no such test.
bool ui_get_entered(Toolkit& ui, Handle control);

bool ui_set_foreground_colour(Toolkit& ui, Handle control, Colour colour);
bool ui_set_background_colour(Toolkit& ui, Handle control, std::optional<Colour> colour);
bool ui_set_inner_colour(Toolkit& ui, Handle control, std::optional<Colour> colour);
bool ui_set_text_font(Toolkit& ui, Handle control, FontId font);
bool ui_set_label_font(Toolkit& ui, Handle control, FontId font);

bool ui_get_enable(const Toolkit& ui, Handle control);
bool ui_set_enable(Toolkit& ui, Handle control, bool enable);
bool ui_get_focus(const Toolkit& ui, Handle control);
/// Giving the focus takes it from all the others.
bool ui_set_focus(Toolkit& ui, Handle control, bool focus);
bool ui_get_checked(const Toolkit& ui, Handle control);
/// Leaves the rest of a radio button's group as it is.
bool ui_set_checked(Toolkit& ui, Handle control, bool checked);

double ui_get_position(const Toolkit& ui, Handle control, Axis axis);
bool ui_set_position(Toolkit& ui, Handle control, double x, double y);
double ui_get_padding(const Toolkit& ui, Handle control, Axis axis);
/// A checkbox, radio button or switch ignores `vertical`.
bool ui_set_padding(Toolkit& ui, Handle control, double horizontal, double vertical);
double ui_get_size(const Toolkit& ui, Handle control, Axis axis);
/// A square control takes the larger of the two.
bool ui_set_size(Toolkit& ui, Handle control, double width, double height);

std::string ui_get_text(const Toolkit& ui, Handle control);
/// A text box shows it from its start, whatever its limits on typing.
bool ui_set_text(Toolkit& ui, Handle control, std::string text);
std::string ui_get_label(const Toolkit& ui, Handle control);
bool ui_set_label(Toolkit& ui, Handle control, std::string label);

}  // namespace toolkit
