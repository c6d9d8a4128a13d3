#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/ids.h"

namespace platform {

/// A colour with an opacity that is not multiplied into it.
struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    static Pixel of(Colour colour, double opacity = 1) {
        return {colour.red, colour.green, colour.blue, base::nearest<std::uint8_t>(opacity * 255)};
    }
    constexpr Colour colour() const { return {red, green, blue}; }

    friend constexpr bool operator==(Pixel, Pixel) = default;
};

/// Pixels in memory, row by row; a new image is transparent.
struct Image {
    Size size;
    std::vector<Pixel> pixels;

    Image() = default;
    explicit Image(Size extent)
        : size(extent), pixels(static_cast<std::size_t>(extent.width) * extent.height) {}

    Pixel& at(int x, int y) { return pixels[y * size.width + x]; }
    Pixel at(int x, int y) const { return pixels[y * size.width + x]; }

    friend bool operator==(const Image&, const Image&) = default;
};

/// Empty for bytes that are no PNG picture.
Image decode_png(std::string_view bytes);
/// The same through the general reader, which `decode_png` passes by for the common kind.
Image decode_any_png(std::string_view bytes);
/// Throws `base::FileError`.
void save_png(const Image& image, const std::filesystem::path& file);

}  // namespace platform
