/*
 * Carries pictures between PNG data, the engine's own pixel arrays and SDL surfaces. Decoding
 * tries the direct RGBA unpacker first and leaves what that declines to SDL_image, whose surface
 * is then converted to `image_format`. Saving goes the other way, through a surface that only
 * borrows the pixels.
 */
#include "platform/image.h"

#include <SDL_image.h>

#include "base/file.h"
#include "platform/png_rgba.h"
#include "platform/sdl/sdl.h"

namespace platform {

sdl::SurfacePtr sdl::borrow(const Image& image) {
    // The surface points into the image's own pixels, so the image must outlive it, and nothing
    // may draw on it, since the cast drops the const.
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.pixels.data()),
                                                         image.size.width, image.size.height, 32,
                                                         image.size.width * 4, image_format));
}

Image sdl::to_image(SDL_Surface& surface) {
    // Only a whole conversion knows of palettes and colour keys.
    const SurfacePtr converted(surface.format->format == image_format
                                   ? nullptr
                                   : SDL_ConvertSurfaceFormat(&surface, image_format, 0));
    const SDL_Surface& source = converted ? *converted : surface;
    Image image({source.w, source.h});
    // Needed even when the formats agree: a surface may pad its rows, while the image's are
    // packed, 12 bytes for a width of 3.
    SDL_ConvertPixels(source.w, source.h, source.format->format, source.pixels, source.pitch,
                      image_format, image.pixels.data(), source.w * 4);
    return image;
}

Image decode_png(std::string_view bytes) {
    if (auto image = unpack_rgba_png(bytes)) return std::move(*image);
    return decode_any_png(bytes);
}

Image decode_any_png(std::string_view bytes) {
    const sdl::Owned<SDL_RWops, SDL_RWclose> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    const sdl::SurfacePtr surface(stream ? IMG_LoadPNG_RW(stream.get()) : nullptr);
    // Bytes that cannot be decoded give an empty image, not an exception.
    return surface ? sdl::to_image(*surface) : Image{};
}

void save_png(const Image& image, const std::filesystem::path& file) {
    const sdl::SurfacePtr surface = sdl::borrow(image);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw base::FileError(file, SDL_GetError());
    }
}

}  // namespace platform
