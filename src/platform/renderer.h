// The few things asked of a graphics device, all in the pixels of the current target. Games draw
// through `Canvas`, which builds shapes, sprites and text from these.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "base/pinned.h"
#include "platform/picture.h"

namespace platform {

/// Neither side of a texture may be longer: the least that graphics cards guarantee.
inline constexpr int max_texture_side = 4096;

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

constexpr Rect to_rect(const PixelRect& rect) {
    return Rect::at(Size{rect.x, rect.y}.vec(), Size{rect.width, rect.height}.vec());
}

struct Vertex {
    Vec2 position;
    Pixel colour;

    friend constexpr bool operator==(const Vertex&, const Vertex&) = default;
};

/// Must not outlive the renderer that made it.
class Texture : base::Pinned {
public:
    virtual ~Texture() = default;

    /// Given anew by whoever makes the texture or draws into it, so that two textures made one
    /// after the other at the same address, or one before and after it was drawn into, tell apart.
    /// 0 is never the same as anything.
    std::uint64_t content = 0;
};

struct Blit {
    PixelRect source;
    PixelRect destination;
    Pixel tint{255, 255, 255, 255};
    bool flip_x = false;
    bool flip_y = false;
    /// Counterclockwise about `pivot`, which is relative to the destination's corner.
    double angle = 0;
    Vec2 pivot;

    friend bool operator==(const Blit&, const Blit&) = default;
};

class Renderer : base::Pinned {
public:
    virtual ~Renderer() = default;

    /// Both give null when the device refuses.
    virtual std::unique_ptr<Texture> create_texture(const Picture& picture) = 0;
    virtual std::unique_ptr<Texture> create_target(Size size, bool opaque) = 0;

    /// Null is the window.
    virtual void set_target(Texture* target) = 0;
    /// Null lifts the clip, as does a change of target.
    virtual void set_clip(const PixelRect* clip) = 0;

    /// Replaces every pixel of the target, opacity included.
    virtual void clear(Pixel colour) = 0;
    virtual void fill(std::span<const PixelRect> rects, Pixel colour) = 0;
    /// Three vertices a triangle, their colours blended across it.
    virtual void shade(std::span<const Vertex> triangles) = 0;
    virtual void blit(Texture& texture, const Blit& how) = 0;

    virtual Image read(const PixelRect& area) = 0;
    virtual void present() = 0;
    /// Whether the window keeps what was presented, to be read back and drawn over. A GPU's
    /// window does not; there the frame is drawn into a texture of its own.
    virtual bool keeps_presented() const { return false; }
};

}  // namespace platform
