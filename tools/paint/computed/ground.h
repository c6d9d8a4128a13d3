// The ground of the rooms, and the woods around them.
#pragma once

#include "paint/studio.h"

namespace paint {

/// The tiles of every terrain: for each of four variants, the sixteen ways in which it can cover a
/// tile's corners. What it does not cover is transparent, so any terrain can lie on any other.
Frames terrain(Studio& studio);

/// Treetops that repeat without a seam.
Frames oak_forest(Studio& studio);
Frames pine_forest(Studio& studio);

}  // namespace paint
