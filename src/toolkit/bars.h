// Two plain bars across the overlay, 64 pixels high, drawn at the pen's alpha.
#pragma once

#include "toolkit/toolkit.h"

namespace toolkit {

inline constexpr double bar_height = 64;

void header(Toolkit& ui);
void footer(Toolkit& ui);

}  // namespace toolkit
