/*
 * Implements the drawing interface over an SDL renderer that it takes over at construction and
 * destroys with itself. Textures come from the create methods, one of them can be made the target,
 * and drawing goes there until the target changes.
 */
#pragma once

#include <vector>

#include "platform/renderer.h"
#include "platform/sdl/sdl.h"

namespace platform::sdl {

using RendererPtr = Owned<SDL_Renderer, SDL_DestroyRenderer>;

/// Draws through an SDL renderer, be it the GPU's or the software one.
class SdlRenderer : public Renderer {
public:
    explicit SdlRenderer(RendererPtr renderer) : renderer_(std::move(renderer)) {}

    std::unique_ptr<Texture> create_texture(const Picture& picture) override;
    std::unique_ptr<Texture> create_target(Size size, bool opaque) override;
    void set_target(Texture* target) override;
    void set_clip(const PixelRect* clip) override;
    void clear(Pixel colour) override;
    void fill(std::span<const PixelRect> rects, Pixel colour) override;
    void shade(std::span<const Vertex> triangles) override;
    void blit(Texture& texture, const Blit& how) override;
    Image read(const PixelRect& area) override;
    void present() override;
    bool keeps_presented() const override;

private:
    std::unique_ptr<Texture> upload(const Image& image);
    void copy(SDL_Texture* texture, const Blit& how);
    void blit_unmultiplied(Texture& target, Blit how);

    // SDL ties a texture to the renderer that made it, so a texture handed out above is of no use
    // once this is gone.
    RendererPtr renderer_;
    std::vector<SDL_Rect> rects_;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace platform::sdl
