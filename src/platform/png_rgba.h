// The kind of PNG picture that all the game's art is: eight bits of red, green, blue and opacity,
// not interlaced. Unpacked here, it takes a tenth of the general reader's time, most of which went
// on inflating; a room's first frame unpacks all that it shows.
#pragma once

#include <optional>
#include <string_view>

#include "platform/image.h"

namespace platform {

/// Nothing for any other kind, and for bytes that do not inflate to the whole picture.
std::optional<Image> unpack_rgba_png(std::string_view bytes);

}  // namespace platform
