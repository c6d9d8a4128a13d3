#pragma once

#include <filesystem>
#include <vector>

#include "paint/studio.h"

namespace paint {

enum class Mode { write, check };

/// Makes every sprite, sheet and sound, and returns the files of the assets folder that held
/// something else; only those are written. Throws `base::FileError`, also for a sprite whose size
/// or frames are not what the manifest says.
std::vector<std::filesystem::path> update_assets(Studio& studio,
                                                 const std::filesystem::path& folder, Mode mode);

}  // namespace paint
