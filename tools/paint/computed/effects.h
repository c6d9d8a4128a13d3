// The effects of magic and combat, at half the size at which they are shown.
#pragma once

#include "paint/studio.h"

namespace paint {

/// What whirls in the arch of the class portal, and on the ground at each exit.
Frames portal_vortex(Studio& studio);
Frames warp_vortex(Studio& studio);
/// A ring on the ground and motes that rise from it, around an administrator.
Frames green_flare(Studio& studio);
/// The burst behind an enemy that is hit.
Frames splash(Studio& studio);
/// The circle of runes on which a wizard's meteors fall.
Frames target_area(Studio& studio);

}  // namespace paint
