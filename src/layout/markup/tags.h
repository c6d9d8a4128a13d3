// The layout section: a tree of tags, each of which makes an element.
#pragma once

#include <string>
#include <string_view>

#include "layout/elements.h"
#include "layout/markup/styles.h"

namespace layout {

/// Makes the elements and chains their text boxes; those at the top go to `parent`, if there is
/// one. Returns the last of those, or the innermost element left open. Throws `MarkupError`.
ElementId wle_parse_layout(Elements& elements, std::string_view text, const StyleMap* styles,
                           const Constants* constants, ElementId parent);

/// Any text, made safe to stand between two tags.
std::string escape_markup(std::string_view text);

}  // namespace layout
