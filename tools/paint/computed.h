// Pictures that are better computed than drawn, which a recipe asks for with `compute NAME`. They
// must come out the same on every machine, so they use no random distributions.
#pragma once

#include <string_view>

#include "paint/studio.h"

namespace paint {

/// Throws `Fault` for a name that is not in the registry.
Frames compute_picture(std::string_view name, Studio& studio);

}  // namespace paint
