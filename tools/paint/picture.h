// A picture is a list of frames of one size. These are the operations on single frames from which
// the steps of an art file and the computed pictures are built.
#pragma once

#include <stdexcept>
#include <vector>

#include "platform/image.h"

namespace paint {

using base::Size;
using base::Vec2;
using platform::Image;
using platform::Pixel;

using Frames = std::vector<Image>;

/// A mistake in the art. Whoever knows the file and line turns it into a `base::FileError`.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An image of `shade(x, y)` for each pixel.
template <class Shade>
Image shaded(Size size, Shade shade) {
    Image image(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) image.at(x, y) = shade(x, y);
    }
    return image;
}

/// Transparent outside the image.
Pixel sample(const Image& image, int x, int y);
/// Both blend over what is there, and leave out what falls outside.
void plot(Image& image, int x, int y, Pixel pixel);
void draw(Image& image, const Image& source, int x, int y);

Pixel faded(Pixel pixel, int percent);

Image cropped(const Image& image, int x, int y, Size size);
/// Centred in a frame of that size. Throws `Fault` if that would cut something off.
Image fitted(const Image& image, Size size);
/// A pixel larger on every side, with a line around all that is opaque.
Image outlined(const Image& image, Pixel line);
Image mirrored(const Image& image);
Image flipped(const Image& image);
/// A quarter turn clockwise.
Image turned(const Image& image);
Image scaled(const Image& image, int factor);
/// The frames side by side, `columns` to a row.
Image joined(const Frames& frames, int columns);

}  // namespace paint
