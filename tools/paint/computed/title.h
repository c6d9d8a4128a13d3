// The layers of the title screen's evening landscape.
#pragma once

#include "paint/studio.h"

namespace paint {

/// Both reach down to the horizon.
Frames evening_sky(Studio& studio);
Frames mountains(Studio& studio);
/// The whole screen: the part "title_horizon", and the water that mirrors it.
Frames tarn(Studio& studio);

}  // namespace paint
