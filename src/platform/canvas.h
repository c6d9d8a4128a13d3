// What games draw on. Coordinates are those of the pass being drawn (the room or the overlay) or
// of the surface being drawn into. The pen stays as it was set: its colour and alpha apply to
// shapes and text, its alpha also to surfaces; sprites bring their own. Whatever names nothing or
// is not finite draws nothing.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/fonts.h"
#include "platform/frame_record.h"
#include "platform/renderer.h"
#include "platform/sprites.h"

namespace platform {

enum class HAlign { left, centre, right };
enum class VAlign { top, middle, bottom };

struct Pen {
    Colour colour = base::black;
    double alpha = 1;
    FontId font = FontId::none;
    HAlign halign = HAlign::left;
    VAlign valign = VAlign::top;

    void align(HAlign across, VAlign down) {
        halign = across;
        valign = down;
    }
};

/// Top left, top right, bottom right, bottom left.
using CornerColours = std::array<Colour, 4>;

/// `place` runs from (0, 0) at the top left to (1, 1) at the bottom right.
inline Colour blend_at(const CornerColours& corners, Vec2 place) {
    return mix(mix(corners[0], corners[1], place.x), mix(corners[3], corners[2], place.x), place.y);
}

struct SpriteStyle {
    /// About the origin; negative mirrors.
    Vec2 scale{1, 1};
    double angle = 0;
    Colour blend = base::white;
    double alpha = 1;
};

struct TextStyle {
    Vec2 scale{1, 1};
    /// Before scaling.
    TextFlow flow;
    /// In place of the pen's colour. Each glyph takes the blend at its place in the text.
    std::optional<CornerColours> colours;
};

/// Told of each copy, fill and shading that a pass makes, so that they can be made again. Anything
/// else that is about to reach the device ends the watch first.
class DrawWatcher {
public:
    virtual void blitted(Texture& texture, const Blit& how) = 0;
    virtual void filled(std::span<const PixelRect> rects, Pixel colour) = 0;
    virtual void shaded(std::span<const Vertex> triangles) = 0;
    /// Before that other thing is done.
    virtual void interrupted() = 0;

protected:
    ~DrawWatcher() = default;
};

/// An off-screen picture, transparent at first. The device may lose it at any time: ask
/// `Canvas::exists` before use. A default-made one does not exist.
class Surface {
public:
    Size size() const { return size_; }

private:
    friend class Canvas;
    friend class Display;
    friend class StillPicture;

    std::unique_ptr<Texture> texture_;
    Size size_;
    int generation_ = 0;
};

class Canvas : base::Pinned {
public:
    /// Drawing goes back to where it went before when this ends.
    class [[nodiscard]] Redirection;

    static constexpr Vec2 default_corner_radius{5, 5};

    Canvas(Renderer& renderer, const Sprites& sprites, Fonts& fonts);

    Pen pen;

    void fill_rect(const Rect& rect);
    void fill_rect(const Rect& rect, const CornerColours& colours);
    /// The outermost pixels of what `fill_rect` would cover.
    void outline_rect(const Rect& rect);
    /// A radius is cut down to half its side.
    void fill_rounded_rect(const Rect& rect, Vec2 radius = default_corner_radius);
    void outline_rounded_rect(const Rect& rect, Vec2 radius = default_corner_radius);
    void fill_ellipse(const Rect& bounds);
    void fill_circle(Vec2 centre, double radius);
    void fill_circle(Vec2 centre, double radius, Colour inner, Colour outer);
    void outline_circle(Vec2 centre, double radius);
    void fill_triangle(Vec2 a, Vec2 b, Vec2 c);
    /// Each corner with a colour and opacity of its own.
    void fill_triangle(std::array<Vertex, 3> corners);
    void draw_line(Vec2 from, Vec2 to, double width = 1);
    void draw_line(Vec2 from, Vec2 to, double width, Colour from_colour, Colour to_colour);
    void draw_arrow(Vec2 from, Vec2 to, double head_size);

    /// With its origin at `position`. The frame number wraps.
    void draw_sprite(SpriteId id, double frame, Vec2 position, const SpriteStyle& style = {});
    /// A part of a frame, with the part's top-left corner at `position`.
    void draw_sprite_part(SpriteId id, double frame, const Rect& part, Vec2 position,
                          const SpriteStyle& style = {});

    void draw_text(Vec2 position, std::string_view text, const TextStyle& style = {});
    /// In the pen's font.
    Vec2 text_size(std::string_view text, TextFlow flow = {}) {
        return fonts_.measure(pen.font, text, flow);
    }

    /// One with a side below 1 or above `max_texture_side` does not exist.
    Surface create_surface(Size size, bool opaque = false);
    bool exists(const Surface& surface) const;
    /// Works in any event and may be nested. `origin` is the point that falls on the surface's
    /// top-left corner. Into a surface that does not exist nothing is drawn.
    Redirection draw_into(const Surface& surface, Vec2 origin = {});
    /// Makes the whole target transparent.
    void wipe();
    void draw_surface(const Surface& surface, Vec2 position);
    void draw_surface_part(const Surface& surface, const Rect& part, Vec2 position,
                           Vec2 scale = {1, 1});

    /// Of the frame as drawn so far, in the pixels of the render surface; black outside it.
    Colour read_pixel(Vec2 position);

    /// What the current target shows, in the current coordinates.
    Rect visible_area() const;

    /// Frees the textures of sprites and glyphs; each comes back when it is next drawn.
    void drop_textures() {
        interrupt();
        settle();
        textures_.clear();
    }
    /// From here on, `drop_unused_textures` keeps the textures that are drawn.
    void mark_textures() { ++season_; }
    /// Frees the textures not drawn since the last mark.
    void drop_unused_textures() {
        interrupt();
        settle();
        std::erase_if(textures_, [&](const auto& entry) { return entry.second.season != season_; });
    }
    /// Drops the surfaces too, as a graphics reset does.
    void lose_surfaces();

    /// How many frames were drawn in the window only where they differed from the one before.
    int partly_drawn() const { return record_.partly_drawn(); }

private:
    friend class Display;
    friend class Ground;
    friend class StillPicture;

    /// Where drawing goes: a point p lands on the target's pixel p × scale + offset.
    struct Pass {
        /// Null is the window.
        Texture* target = nullptr;
        /// In the target's pixels. Empty outside any pass, so nothing is drawn.
        Rect port;
        Vec2 scale{1, 1};
        Vec2 offset;
    };

    Redirection redirect(Texture* target, const Rect& port, const Rect& area);
    /// Draws what the frame record holds, and goes on drawing each call as it comes.
    void settle();
    /// Settles, and has the window count as drawn over in a way not recorded.
    void lose_record();
    /// The pass's clip, and what of `pixels` it keeps.
    PixelRect clip() const { return snap(pass_.port); }
    Rect within_clip(const Rect& pixels) const;
    /// What a copy may cover, and what a shading does, in whole pixels.
    static Rect reach(const Blit& how);
    static Rect reach(std::span<const PixelRect> rects);
    static Rect reach(std::span<const Vertex> triangles);
    /// Null ends the watch.
    void watch(DrawWatcher* watcher) { watcher_ = watcher; }
    void interrupt();
    /// `base`: the opaque copy that the window's frame is drawn on.
    void put_blit(Texture& texture, const Blit& how, bool base = false);
    void put_fill(std::span<const PixelRect> rects, Pixel colour);
    void put_shade(std::span<const Vertex> triangles);
    /// Made, or about to be drawn into.
    void renew(Texture& texture) { texture.content = ++contents_; }
    Redirection draw_into(const Surface& surface, const Rect& port, const Rect& area);
    void enter(const Pass& pass);

    Vec2 to_pixels(Vec2 point) const { return point * pass_.scale + pass_.offset; }
    Rect to_pixels(const Rect& rect) const;
    bool shows(const Rect& pixels) const;
    Pixel ink() const { return Pixel::of(pen.colour, pen.alpha); }

    static PixelRect snap(const Rect& pixels);
    void add_span(const Rect& pixels);
    void fill_spans();
    void draw_rounded(const Rect& rect, Vec2 radius, bool outline);
    void fill_convex(std::span<const Vec2> pixels);
    void shade(std::span<const Vertex> triangles);
    void shade_quad(const std::array<Vertex, 4>& corners);

    /// The point `origin` of the source lands on `position`. Nothing when none of it would show.
    std::optional<Blit> plan_blit(const Rect& source, Vec2 position, Vec2 origin,
                                  const SpriteStyle& style) const;
    void draw_picture(const Picture& picture, const Rect& source, Vec2 position, Vec2 origin,
                      const SpriteStyle& style);

    Renderer& renderer_;
    const Sprites& sprites_;
    Fonts& fonts_;
    Pass pass_;
    DrawWatcher* watcher_ = nullptr;
    Surface frame_;
    /// Set while the frame is drawn in the window, which is then of this size.
    std::optional<Size> frame_in_window_;
    int generation_ = 1;
    struct Unpacked {
        std::unique_ptr<Texture> texture;
        int season = 0;
    };
    std::unordered_map<const Picture*, Unpacked> textures_;
    int season_ = 0;
    /// Kept between calls so that drawing does not allocate.
    std::vector<PixelRect> spans_;
    FrameRecord record_;
    std::uint64_t contents_ = 0;
};

class Canvas::Redirection : base::Pinned {
public:
    ~Redirection() { canvas_.enter(previous_); }

private:
    friend class Canvas;

    Redirection(Canvas& canvas, const Pass& pass) : canvas_(canvas), previous_(canvas.pass_) {
        canvas.enter(pass);
    }

    Canvas& canvas_;
    Pass previous_;
};

}  // namespace platform
