/*
 * Finds the assets relative to the running program, falling back on the source tree's only when
 * the installed ones are missing.
 */
#include "platform/assets.h"

namespace platform {

namespace fs = std::filesystem;

fs::path find_assets() {
    std::error_code error;
    const fs::path programs = fs::read_symlink("/proc/self/exe", error).parent_path();
    fs::path installed = (programs / INSTALLED_ASSETS).lexically_normal();
    if (fs::exists(installed, error) || !fs::exists(SOURCE_ASSETS, error)) return installed;
    return SOURCE_ASSETS;
}

}  // namespace platform
