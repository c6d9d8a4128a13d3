#pragma once

#include <span>
#include <string>

#include "paint/studio.h"

namespace paint {

/// Finished pictures on grass, to be judged side by side. Without `filters` it shows the first
/// frame of every sprite but the backdrops; with them, each different frame of the pictures whose
/// name or file holds one.
Image contact_sheet(Studio& studio, std::span<const std::string> filters, int width);

}  // namespace paint
