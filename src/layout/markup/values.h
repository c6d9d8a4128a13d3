// Values and the constants section. Both readers throw `MarkupError`; where they are given no
// constants, naming one is a fault.
#pragma once

#include <string_view>

#include "layout/constants.h"
#include "layout/markup/error.h"

namespace layout {

/// "$" and hexadecimal digits, a quoted text, an "@" constant, a keyword or a decimal number.
/// Anything else reads as 0.
base::Value wle_parse_value(std::string_view text, const Constants* constants);

/// Definitions of the form "@name:value;", of which the first for each name counts. Their values
/// may name `constants`, but not one another.
Constants wle_parse_valuelist(std::string_view text, const Constants* constants);

}  // namespace layout
