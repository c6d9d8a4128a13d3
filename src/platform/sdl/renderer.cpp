/*
 * Draws through SDL's 2D renderer, either on a window or, for the offscreen variant, into a
 * texture that takes the window's place. Each texture remembers how its opacity is stored, and
 * `blit` picks the blending from that. Targets with transparency hold multiplied colours, which
 * need a custom blend mode; where the renderer refuses it, the pixels are read back, converted and
 * uploaded as an ordinary texture. Target, clip, blend mode and colour are state of the SDL
 * renderer that lasts between calls, so the methods set what they depend on.
 */
#include "platform/sdl/renderer.h"

#include "platform/machine.h"

namespace platform::sdl {
namespace {

enum class Alpha {
    // The texture stores no opacity, so it may be copied without blending.
    none,
    // Colours are stored at full strength, with the opacity beside them.
    straight,
    /// Translucent drawing into a transparent target leaves its colours multiplied by the opacity.
    multiplied,
};

struct SdlTexture final : Texture {
    Owned<SDL_Texture, SDL_DestroyTexture> handle;
    Alpha alpha = Alpha::none;
};

// The cast is unchecked: the texture must come from an `SdlRenderer`.
SdlTexture& own(Texture& texture) {
    return static_cast<SdlTexture&>(texture);
}

std::unique_ptr<SdlTexture> make_texture(SDL_Renderer* renderer, Size size, Alpha alpha,
                                         SDL_TextureAccess access) {
    // The window's own channel order, which has the software renderer's fast paths.
    const Uint32 format = alpha == Alpha::none ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    auto texture = std::make_unique<SdlTexture>();
    texture->handle.reset(SDL_CreateTexture(renderer, format, access, size.width, size.height));
    texture->alpha = alpha;
    // Null if SDL could not create the texture.
    return texture->handle ? std::move(texture) : nullptr;
}

SDL_Rect to_sdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

void scale_colour(Pixel& pixel, int numerator, int denominator) {
    // Divides after multiplying and rounds down; the cap at 255 keeps a result from wrapping round
    // in its byte. 100 scaled by 255 / 128 gives 199.
    for (std::uint8_t* channel : {&pixel.red, &pixel.green, &pixel.blue}) {
        *channel = static_cast<std::uint8_t>(std::min(*channel * numerator / denominator, 255));
    }
}

/// A software renderer must be made on a surface, which must outlive it.
struct Anchor {
    // Being the first base of `OffscreenRenderer`, this is built before the renderer and destroyed
    // after it. One pixel will do, since drawing for the window goes to `screen_`.
    SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGB888)};
};

/// Stands in for a window with a target that is as large as that window says.
class OffscreenRenderer final : Anchor, public SdlRenderer {
public:
    explicit OffscreenRenderer(const Window& window)
        : SdlRenderer(RendererPtr(SDL_CreateSoftwareRenderer(surface.get()))), window_(window) {}

    void set_target(Texture* target) override {
        // Null means the window here too. Its replacement is made anew when the window's size has
        // changed, which drops the old picture.
        if (!target && size_ != window_.size()) {
            size_ = window_.size();
            screen_ = create_target(size_, true);
        }
        SdlRenderer::set_target(target ? target : screen_.get());
    }

private:
    const Window& window_;
    Size size_;
    std::unique_ptr<Texture> screen_;
};

}  // namespace

std::unique_ptr<Texture> SdlRenderer::create_texture(const Picture& picture) {
    return upload(picture.unpack());
}

std::unique_ptr<Texture> SdlRenderer::upload(const Image& image) {
    // A single pixel below 255 makes the whole texture blend.
    const bool opaque = std::ranges::all_of(image.pixels, [](Pixel p) { return p.alpha == 255; });
    // Streaming, because the software renderer packs and unpacks a static opaque texture.
    auto texture = make_texture(renderer_.get(), image.size, opaque ? Alpha::none : Alpha::straight,
                                SDL_TEXTUREACCESS_STREAMING);
    void* pixels = nullptr;
    int pitch = 0;
    if (!texture || SDL_LockTexture(texture->handle.get(), nullptr, &pixels, &pitch) != 0) {
        return nullptr;
    }
    // Fits both formats that `make_texture` picks: they keep red, green and blue in the same bits,
    // and the opaque one ignores the fourth byte. The rows follow the pitch that SDL gave, which
    // may exceed the width times 4.
    SDL_ConvertPixels(image.size.width, image.size.height, image_format, image.pixels.data(),
                      image.size.width * 4, SDL_PIXELFORMAT_ARGB8888, pixels, pitch);
    SDL_UnlockTexture(texture->handle.get());
    return texture;
}

std::unique_ptr<Texture> SdlRenderer::create_target(Size size, bool opaque) {
    return make_texture(renderer_.get(), size, opaque ? Alpha::none : Alpha::multiplied,
                        SDL_TEXTUREACCESS_TARGET);
}

void SdlRenderer::set_target(Texture* target) {
    SDL_SetRenderTarget(renderer_.get(), target ? own(*target).handle.get() : nullptr);
}

// Null lifts the clip.
void SdlRenderer::set_clip(const PixelRect* clip) {
    const SDL_Rect rect = clip ? to_sdl(*clip) : SDL_Rect{};
    SDL_RenderSetClipRect(renderer_.get(), clip ? &rect : nullptr);
}

void SdlRenderer::clear(Pixel colour) {
    SDL_SetRenderDrawColor(renderer_.get(), colour.red, colour.green, colour.blue, colour.alpha);
    // Replaces the whole target, transparency included: SDL heeds neither the clip nor the blend
    // mode here.
    SDL_RenderClear(renderer_.get());
}

void SdlRenderer::fill(std::span<const PixelRect> rects, Pixel colour) {
    // The buffer is a member so that its memory serves the next call as well.
    rects_.resize(rects.size());
    std::ranges::transform(rects, rects_.begin(), to_sdl);
    SDL_SetRenderDrawBlendMode(renderer_.get(),
                               colour.alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_.get(), colour.red, colour.green, colour.blue, colour.alpha);
    SDL_RenderFillRects(renderer_.get(), rects_.data(), static_cast<int>(rects_.size()));
}

void SdlRenderer::shade(std::span<const Vertex> triangles) {
    vertices_.clear();
    for (const auto& [at, colour] : triangles) {
        vertices_.push_back({{static_cast<float>(at.x), static_cast<float>(at.y)},
                             {colour.red, colour.green, colour.blue, colour.alpha}});
    }
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    // Without indices, each three vertices in a row make one triangle.
    SDL_RenderGeometry(renderer_.get(), nullptr, vertices_.data(),
                       static_cast<int>(vertices_.size()), nullptr, 0);
}

void SdlRenderer::blit(Texture& texture, const Blit& how) {
    SDL_Texture* handle = own(texture).handle.get();
    const Alpha alpha = own(texture).alpha;
    if (alpha != Alpha::multiplied) {
        // A tint below 255 must blend even if the texture itself is opaque.
        const bool covers = alpha == Alpha::none && how.tint.alpha == 255 && how.angle == 0;
        SDL_SetTextureBlendMode(handle, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        copy(handle, how);
        return;
    }
    // The colours already carry their opacity, so they are added at full weight. Red 200 at
    // opacity 128 is stored as 100; over 255 it gives 100 + 127 = 227. Straight blending would dim
    // it a second time, to 50.
    const SDL_BlendMode multiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    if (SDL_SetTextureBlendMode(handle, multiplied) != 0) {
        blit_unmultiplied(texture, how);
        return;
    }
    Blit dimmed = how;
    // With a source weight of one, the tint's opacity no longer dims the colours by itself, so it
    // is worked into them: a red tint of 255 at opacity 128 becomes 128. `copy` still applies the
    // opacity to the alpha channel, which lets the background through.
    scale_colour(dimmed.tint, how.tint.alpha, 255);
    copy(handle, dimmed);
}

// The software renderer blends only straight colours, so it gets a copy that has them.
void SdlRenderer::blit_unmultiplied(Texture& target, Blit how) {
    // Reading needs `target` to be the render target, so the current target and its clip are noted
    // first and put back afterwards, the target before the clip, because a change of target can
    // alter the clip.
    SDL_Texture* const drawn_into = SDL_GetRenderTarget(renderer_.get());
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_.get(), &clip);
    SdlRenderer::set_target(&target);
    Image image = read(how.source);
    SDL_SetRenderTarget(renderer_.get(), drawn_into);
    // SDL reports an empty rectangle when no clip is set, and null is what restores that.
    SDL_RenderSetClipRect(renderer_.get(), SDL_RectEmpty(&clip) ? nullptr : &clip);

    for (Pixel& pixel : image.pixels) {
        // Undoes the multiplication: a stored 100 at opacity 128 becomes 199. Opacity 0 would
        // divide by zero and shows nothing anyway; 255 changes nothing.
        if (pixel.alpha != 0 && pixel.alpha != 255) scale_colour(pixel, 255, pixel.alpha);
    }
    // The copy holds just the source area, so that area now starts at its corner.
    how.source.x = how.source.y = 0;
    // An uploaded texture is never `multiplied`, so this call cannot come back here.
    if (const auto straight = upload(image)) blit(*straight, how);
}

void SdlRenderer::copy(SDL_Texture* texture, const Blit& how) {
    // SDL keeps both tints with the texture, so each copy sets them again, lest the last one's
    // linger.
    SDL_SetTextureColorMod(texture, how.tint.red, how.tint.green, how.tint.blue);
    SDL_SetTextureAlphaMod(texture, how.tint.alpha);
    const SDL_Rect source = to_sdl(how.source);
    const SDL_Rect destination = to_sdl(how.destination);
    const auto flip = static_cast<SDL_RendererFlip>((how.flip_x ? SDL_FLIP_HORIZONTAL : 0) |
                                                    (how.flip_y ? SDL_FLIP_VERTICAL : 0));
    if (how.angle == 0 && flip == SDL_FLIP_NONE) {
        SDL_RenderCopy(renderer_.get(), texture, &source, &destination);
        return;
    }
    const SDL_Point pivot{base::nearest(how.pivot.x), base::nearest(how.pivot.y)};
    // SDL turns clockwise for positive angles, so the sign makes `how.angle` count anticlockwise.
    // The pivot is measured from the destination's top left corner, in whole pixels.
    SDL_RenderCopyEx(renderer_.get(), texture, &source, &destination, -how.angle,
                     how.angle == 0 ? nullptr : &pivot, flip);
}

Image SdlRenderer::read(const PixelRect& area) {
    Image image({area.width, area.height});
    const SDL_Rect rect = to_sdl(area);
    // Reads from whichever target is set at the moment; `area` is in that target's pixels.
    SDL_RenderReadPixels(renderer_.get(), &rect, image_format, image.pixels.data(), area.width * 4);
    return image;
}

void SdlRenderer::present() {
    SDL_RenderPresent(renderer_.get());
}

// The software renderer draws into the window's own pixels, which presenting leaves as they are.
bool SdlRenderer::keeps_presented() const {
    // A renderer that cannot be queried counts as one that does not keep its picture.
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer_.get(), &info) == 0 &&
           (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace platform::sdl

std::unique_ptr<platform::Renderer> platform::make_offscreen_renderer(const Window& window) {
    // The renderer keeps a reference to the window and asks it for its size, so the window must
    // outlive it.
    return std::make_unique<sdl::OffscreenRenderer>(window);
}
