// Owning pointers for SDL's handles.
#pragma once

#include <memory>

#include <SDL.h>

#include "platform/image.h"

namespace platform::sdl {

template <auto destroy>
struct Deleter {
    void operator()(auto* handle) const { destroy(handle); }
};

template <class T, auto destroy>
using Owned = std::unique_ptr<T, Deleter<destroy>>;

using SurfacePtr = Owned<SDL_Surface, SDL_FreeSurface>;

/// The layout of `Pixel`.
inline constexpr Uint32 image_format = SDL_PIXELFORMAT_RGBA32;

/// A surface over the image's own pixels, to be read only.
SurfacePtr borrow(const Image& image);
Image to_image(SDL_Surface& surface);

}  // namespace platform::sdl
