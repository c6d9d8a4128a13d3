#pragma once

#include <filesystem>
#include <string>
#include <variant>

#include "platform/image.h"

namespace platform {

/// Pixels that are unpacked only when asked for. The game's art is some seventy times larger
/// unpacked than as PNG files, and a room shows little of it.
class Picture {
public:
    Picture() = default;
    Picture(Image image) : size_(image.size), content_(std::move(image)) {}

    /// Checks that the file is a whole and undamaged PNG. Throws `base::FileError`.
    static Picture load(const std::filesystem::path& file);

    Size size() const { return size_; }
    /// Always of that size: transparent, should the content make no sense after all.
    Image unpack() const;

private:
    Size size_;
    std::variant<Image, std::string> content_;
};

}  // namespace platform
