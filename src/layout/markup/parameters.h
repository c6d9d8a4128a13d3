// What the words in a tag mean: its name, its parameters and its text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "layout/elements.h"
#include "layout/markup/styles.h"

namespace layout {

std::optional<Kind> kind_of_tag(std::string_view tag_name);

/// One of the values in a parameter's brackets. Throws `MarkupError`.
void apply_parameter(Elements& elements, ElementId id, std::string_view parameter,
                     std::string_view value, const StyleMap& styles, const Constants* constants);

/// The text that stands before a closing tag, or the constant it names. Throws `MarkupError`.
/// A text that starts literally was written with an escaped backslash before any "@" it begins
/// with.
std::string element_text(std::string_view written, const Constants* constants,
                         bool starts_literally = false);

}  // namespace layout
