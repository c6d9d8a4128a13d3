#include "platform/image.h"

#include <cstring>

#include <SDL_image.h>

#include "base/file.h"
#include "platform/sdl/sdl.h"

namespace platform {

sdl::SurfacePtr sdl::borrow(const Image& image) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.pixels.data()),
                                                         image.size.width, image.size.height, 32,
                                                         image.size.width * 4, image_format));
}

Image sdl::to_image(SDL_Surface& surface) {
    const SurfacePtr converted(SDL_ConvertSurfaceFormat(&surface, image_format, 0));
    if (!converted || converted->w == 0) return {};
    Image image({converted->w, converted->h});
    for (int y = 0; y < converted->h; ++y) {
        const auto* row = static_cast<const char*>(converted->pixels) + y * converted->pitch;
        std::memcpy(&image.at(0, y), row, converted->w * sizeof(Pixel));
    }
    return image;
}

Image load_png(const std::filesystem::path& file) {
    const std::string bytes = base::read_file(file);
    const sdl::Owned<SDL_RWops, SDL_RWclose> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    const sdl::SurfacePtr surface(stream && IMG_isPNG(stream.get()) ? IMG_LoadPNG_RW(stream.get())
                                                                    : nullptr);
    if (!surface) throw base::FileError(file, "not a readable PNG picture");
    return sdl::to_image(*surface);
}

void save_png(const Image& image, const std::filesystem::path& file) {
    const sdl::SurfacePtr surface = sdl::borrow(image);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw base::FileError(file, SDL_GetError());
    }
}

}  // namespace platform
