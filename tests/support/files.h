#pragma once

#include <filesystem>
#include <string_view>

#include "base/pinned.h"

namespace support {

std::filesystem::path source_dir();
/// A program of this build.
std::filesystem::path program(std::string_view name);
/// Where a test leaves a picture for a person to look at: pictures/NAME.png in the build folder.
std::filesystem::path picture_path(std::string_view name);

/// A fresh folder that goes away with all it holds.
class TempDir : base::Pinned {
public:
    TempDir();
    ~TempDir();

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path write(const std::filesystem::path& name, std::string_view content) const;

private:
    std::filesystem::path path_;
};

}  // namespace support
