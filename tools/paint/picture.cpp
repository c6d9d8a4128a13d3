/*
 * Makes new images from old ones and blends pixels onto existing ones. The functions that use
 * `shaded` work backwards: for each pixel of the result they compute where in the source it comes
 * from. `sample` and `plot` accept any coordinates, whereas `at` is called directly only where the
 * arithmetic stays inside the image. Only `plot` and `draw` change an image they are given.
 */
#include "paint/picture.h"

#include <algorithm>

#include <fmt/format.h>

namespace paint {
namespace {

bool holds(const Image& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.size.width && y < image.size.height;
}

Pixel blend(Pixel below, Pixel above) {
    // Apart from saving work, this keeps `whole` above 0, so the division below is sound even
    // where both pixels are transparent.
    if (above.alpha == 0) return below;
    // The shares are in units of 1/255 of an alpha step. An alpha of 51 over an opaque pixel gives
    // 13005 and 52020, a fifth and four fifths of 65025, so a red of 200 over 100 becomes 120.
    const int above_share = above.alpha * 255;
    const int below_share = below.alpha * (255 - above.alpha);
    const int whole = above_share + below_share;
    const auto mix = [&](int low, int high) {
        return static_cast<std::uint8_t>((low * below_share + high * above_share) / whole);
    };
    return {mix(below.red, above.red), mix(below.green, above.green), mix(below.blue, above.blue),
            static_cast<std::uint8_t>(whole / 255)};
}

auto painted_pixels(const Image& image) {
    return std::ranges::count_if(image.pixels, [](Pixel pixel) { return pixel.alpha > 0; });
}

}  // namespace

Pixel sample(const Image& image, int x, int y) {
    return holds(image, x, y) ? image.at(x, y) : Pixel{};
}

void plot(Image& image, int x, int y, Pixel pixel) {
    if (holds(image, x, y)) image.at(x, y) = blend(image.at(x, y), pixel);
}

void draw(Image& image, const Image& source, int x, int y) {
    for (int row = 0; row < source.size.height; ++row) {
        for (int column = 0; column < source.size.width; ++column) {
            plot(image, x + column, y + row, source.at(column, row));
        }
    }
}

Pixel faded(Pixel pixel, int percent) {
    pixel.alpha = static_cast<std::uint8_t>(pixel.alpha * std::clamp(percent, 0, 100) / 100);
    // A pixel that fades to nothing loses its colour too, and becomes the same as any other empty
    // pixel.
    return pixel.alpha > 0 ? pixel : Pixel{};
}

Image cropped(const Image& image, int x, int y, Size size) {
    return shaded(size, [&](int column, int row) { return sample(image, x + column, y + row); });
}

Image fitted(const Image& image, Size size) {
    // An odd remainder goes to the right and the bottom: a width of 5 in 8 starts the crop at -1,
    // which leaves one empty column on the left and two on the right.
    Image result = cropped(image, (image.size.width - size.width) / 2,
                           (image.size.height - size.height) / 2, size);
    // Counting painted pixels lets a frame larger than `size` pass, as long as only its
    // transparent margin is lost.
    if (painted_pixels(result) != painted_pixels(image)) {
        throw Fault(fmt::format("a frame of {} x {} does not fit into {} x {}", image.size.width,
                                image.size.height, size.width, size.height));
    }
    return result;
}

Image outlined(const Image& image, Pixel line) {
    // Takes coordinates of the result, which lie one further right and down than those of `image`.
    // Half-transparent pixels get no line around them, and one that touches an opaque pixel is
    // replaced by the line.
    const auto opaque = [&](int x, int y) { return sample(image, x - 1, y - 1).alpha == 255; };
    return shaded({image.size.width + 2, image.size.height + 2}, [&](int x, int y) {
        const bool beside =
            opaque(x - 1, y) || opaque(x + 1, y) || opaque(x, y - 1) || opaque(x, y + 1);
        return beside && !opaque(x, y) ? line : sample(image, x - 1, y - 1);
    });
}

Image mirrored(const Image& image) {
    return shaded(image.size, [&](int x, int y) { return image.at(image.size.width - 1 - x, y); });
}

Image flipped(const Image& image) {
    return shaded(image.size, [&](int x, int y) { return image.at(x, image.size.height - 1 - y); });
}

Image turned(const Image& image) {
    // The bottom left corner of the source lands at the top left: in an image 3 wide and 2 high,
    // (0, 0) of the result reads (0, 1).
    return shaded({image.size.height, image.size.width},
                  [&](int x, int y) { return image.at(y, image.size.height - 1 - x); });
}

Image scaled(const Image& image, int factor) {
    return shaded({image.size.width * factor, image.size.height * factor},
                  [&](int x, int y) { return image.at(x / factor, y / factor); });
}

// Needs at least one frame and one column, and takes the first frame's size for all. The division
// rounds up, so 7 frames in 3 columns make 3 rows.
Image joined(const Frames& frames, int columns) {
    const auto [width, height] = frames.front().size;
    const int count = static_cast<int>(frames.size());
    Image strip({width * columns, height * ((count + columns - 1) / columns)});
    for (int i = 0; i < count; ++i) {
        draw(strip, frames[i], i % columns * width, i / columns * height);
    }
    return strip;
}

}  // namespace paint
