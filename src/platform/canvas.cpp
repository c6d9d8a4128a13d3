/*
 * Turns drawing calls in the caller's coordinates into pixel operations on the renderer. The
 * current pass holds the target, the port and the scale and offset that map one to the other;
 * redirect() builds a pass and enter() applies it. Pictures and surfaces go through plan_blit(),
 * which crops, rounds and rejects. Draws to the window, where the target is null, are offered to
 * the record, which may hold them back, so settle() has to run before anything that reads the
 * window or draws past the record. Draws into a surface go straight to the renderer.
 */
#include "platform/canvas.h"

#include <utility>

namespace platform {
namespace {

/// A larger copy would make the software renderer ask for more memory than a machine has.
constexpr double largest_blit = static_cast<double>(max_texture_side) * max_texture_side;

/// The nearest pixel edge, halves upward. Made positive first, so that the cast rounds down.
int snapped(double coordinate) {
    // Adding far makes the value positive: 2.5 gives 3 and -2.5 gives -2. NaN fails the comparison
    // and ends at -far, and the upper bound keeps the sum within an int.
    constexpr int far = 1 << 24;
    if (!(coordinate > -far)) return -far;
    return static_cast<int>(std::min<double>(coordinate, far) + (far + 0.5)) - far;
}

/// The whole pixels of `source` that show in `port` when it is drawn scaled from `corner`.
Rect visible_source(const Rect& source, Vec2 corner, Vec2 scale, const Rect& port) {
    const Rect seen =
        Rect::between((port.top_left() - corner) / scale, (port.bottom_right() - corner) / scale)
            .moved(source.top_left());
    return intersection(source, {std::floor(seen.left), std::floor(seen.top), std::ceil(seen.right),
                                 std::ceil(seen.bottom)});
}

}  // namespace

Canvas::Canvas(Renderer& renderer, const Sprites& sprites, Fonts& fonts)
    : renderer_(renderer), sprites_(sprites), fonts_(fonts) {}

PixelRect Canvas::snap(const Rect& pixels) {
    const int left = snapped(pixels.left);
    const int top = snapped(pixels.top);
    return {left, top, snapped(pixels.right) - left, snapped(pixels.bottom) - top};
}

Rect Canvas::to_pixels(const Rect& rect) const {
    if (!is_finite(rect)) return {};
    return Rect::between(to_pixels(rect.top_left()), to_pixels(rect.bottom_right()));
}

bool Canvas::shows(const Rect& pixels) const {
    return !pass_.port.empty() && is_finite(pixels) && pixels.overlaps(pass_.port);
}

Rect Canvas::visible_area() const {
    return Rect::between((pass_.port.top_left() - pass_.offset) / pass_.scale,
                         (pass_.port.bottom_right() - pass_.offset) / pass_.scale);
}

void Canvas::interrupt() {
    if (DrawWatcher* watcher = std::exchange(watcher_, nullptr)) watcher->interrupted();
}

void Canvas::put_blit(Texture& texture, const Blit& how, bool base) {
    if (watcher_) watcher_->blitted(texture, how);
    if (!pass_.target && record_.blit(texture, how, clip(), within_clip(reach(how)), base)) return;
    renderer_.blit(texture, how);
}

void Canvas::put_fill(std::span<const PixelRect> rects, Pixel colour) {
    if (watcher_) watcher_->filled(rects, colour);
    if (!pass_.target && record_.fill(rects, colour, clip(), within_clip(reach(rects)))) return;
    renderer_.fill(rects, colour);
}

void Canvas::put_shade(std::span<const Vertex> triangles) {
    if (watcher_) watcher_->shaded(triangles);
    if (!pass_.target && record_.shade(triangles, clip(), within_clip(reach(triangles)))) return;
    renderer_.shade(triangles);
}

Rect Canvas::within_clip(const Rect& pixels) const {
    return intersection(pixels, to_rect(clip()));
}

void Canvas::settle() {
    if (!record_.holding()) return;
    record_.settle(renderer_);
    // The record drew in clips of its own.
    enter(pass_);
}

void Canvas::lose_record() {
    settle();
    record_.lose();
}

Rect Canvas::reach(const Blit& how) {
    const Rect destination = to_rect(how.destination);
    if (how.angle == 0) return destination;
    // Turned about the pivot, it stays within the circle through its farthest corner.
    const Vec2 pivot = destination.top_left() + how.pivot;
    // The two lengths add up to at least the distance of the farthest corner, wherever the pivot
    // lies: 30 by 40 turned about its own corner gives 0 + 50 + 1 = 51 around the pivot.
    return Rect::around(pivot, {}).grown(length(how.pivot) + length(destination.size()) + 1);
}

Rect Canvas::reach(std::span<const PixelRect> rects) {
    Rect bounds;
    for (const PixelRect& rect : rects) {
        bounds = bounds.empty() ? to_rect(rect) : hull(bounds, to_rect(rect));
    }
    return bounds;
}

Rect Canvas::reach(std::span<const Vertex> triangles) {
    if (triangles.empty()) return {};
    Rect bounds = Rect::around(triangles.front().position, {});
    for (const Vertex& vertex : triangles) bounds = hull(bounds, Rect::around(vertex.position, {}));
    return Rect{std::floor(bounds.left), std::floor(bounds.top), std::ceil(bounds.right),
                std::ceil(bounds.bottom)}
        .grown(1);
}

Canvas::Redirection Canvas::redirect(Texture* target, const Rect& port, const Rect& area) {
    interrupt();
    // For an area of 200 by 100 at (100, 50) and a port of 400 by 200 at (0, 0), scale is 2 and
    // offset (-200, -100), so (150, 60) lands on pixel (100, 20).
    const Vec2 scale = port.size() / area.size();
    const Vec2 offset = port.top_left() - area.top_left() * scale;
    if (port.empty() || area.empty() || !is_finite(area) || !is_finite(offset)) {
        return {*this, Pass{}};
    }
    return {*this, Pass{target, port, scale, offset}};
}

void Canvas::enter(const Pass& pass) {
    pass_ = pass;
    // The renderer keeps its former target and clip here, so a draw that ignores the empty port
    // would land in the wrong place.
    if (pass.port.empty()) return;
    const PixelRect clip = snap(pass.port);
    renderer_.set_target(pass.target);
    renderer_.set_clip(&clip);
    // What it holds may change from here on.
    if (pass.target) renew(*pass.target);
}

std::optional<Blit> Canvas::plan_blit(const Rect& source, Vec2 position, Vec2 origin,
                                      const SpriteStyle& style) const {
    const Vec2 scale = style.scale * pass_.scale;
    const Vec2 anchor = to_pixels(position);
    const Vec2 corner = anchor - origin * scale;
    const Vec2 opposite = corner + source.size() * scale;
    if (source.empty() || !(style.alpha > 0) || !is_finite(opposite)) return std::nullopt;

    Blit how{.tint = Pixel::of(style.blend, style.alpha),
             .flip_x = scale.x < 0,
             .flip_y = scale.y < 0,
             .angle = base::wrap(style.angle, 360)};
    Rect destination = Rect::between(corner, opposite);
    Rect part = source;
    if (destination.empty()) return std::nullopt;
    if (how.angle != 0) {
        const double reach = length(destination.size()) + distance(anchor, corner);
        if (!shows(Rect::around(anchor, {}).grown(reach))) return std::nullopt;
    } else if (hull(destination, pass_.port) != pass_.port) {
        if (!shows(destination)) return std::nullopt;
        // Only a copy that sticks out of the port is cropped. With scale 4, the corner at -6 and
        // the port from 0, the first visible source position is 1.5, floored to 1, so the
        // destination starts at -6 + 1 * 4 = -2 and whole source pixels keep their scale. Cropping
        // also keeps a strongly enlarged picture from being refused as larger than largest_blit.
        part = visible_source(source, corner, scale, pass_.port);
        destination = Rect::between(corner + (part.top_left() - source.top_left()) * scale,
                                    corner + (part.bottom_right() - source.top_left()) * scale);
    }

    how.source = snap(part);
    how.destination = snap(destination);
    how.pivot = anchor - destination.top_left();
    // A turned copy needs a square as wide as its diagonal.
    const Vec2 size = Size{how.destination.width, how.destination.height}.vec();
    // A copy of 300 by 400 counts as 120,000 pixels upright and as 250,000 turned.
    const double area = how.angle == 0 ? size.x * size.y : size.x * size.x + size.y * size.y;
    if (size.x <= 0 || size.y <= 0 || area > largest_blit) return std::nullopt;
    if (how.source.width <= 0 || how.source.height <= 0) return std::nullopt;
    return how;
}

void Canvas::draw_picture(const Picture& picture, const Rect& source, Vec2 position, Vec2 origin,
                          const SpriteStyle& style) {
    const auto how = plan_blit(source, position, origin, style);
    if (!how) return;
    // Textures are made at a picture's first visible draw and kept by its address. If
    // create_texture() gives none, the empty entry stays and the next draw tries again.
    auto& [texture, season] = textures_[&picture];
    if (!texture) {
        texture = renderer_.create_texture(picture);
        if (texture) renew(*texture);
    }
    season = season_;
    if (texture) put_blit(*texture, *how);
}

void Canvas::draw_sprite(SpriteId id, double frame, Vec2 position, const SpriteStyle& style) {
    if (const Sprite* sprite = sprites_.find(id)) {
        draw_picture(sprite->strip, sprite->frame_area(frame), position, sprite->origin, style);
    }
}

void Canvas::draw_sprite_part(SpriteId id, double frame, const Rect& part, Vec2 position,
                              const SpriteStyle& style) {
    if (const Sprite* sprite = sprites_.find(id)) {
        const Rect area = sprite->frame_area(frame);
        const Rect wanted = part.moved(area.top_left());
        // Kept within the frame, or a neighbour in the strip would show. What is cut off goes into
        // the origin: a part that starts at -4 in a frame at 32 gives wanted 28, source 32 and
        // origin -4, which moves the rest 4 source pixels to the right, where it belongs.
        const Rect source = intersection(wanted, area);
        draw_picture(sprite->strip, source, position, wanted.top_left() - source.top_left(), style);
    }
}

Surface Canvas::create_surface(Size size, bool opaque) {
    Surface surface;
    const auto [shorter, longer] = std::minmax(size.width, size.height);
    // A surface returned here has no texture, so exists() is false for it and drawing into it or
    // from it does nothing.
    if (shorter < 1 || longer > max_texture_side) return surface;
    surface.texture_ = renderer_.create_target(size, opaque);
    surface.size_ = size;
    surface.generation_ = generation_;
    const auto redirection = draw_into(surface);
    wipe();
    return surface;
}

bool Canvas::exists(const Surface& surface) const {
    // lose_surfaces() raises generation_, which makes every earlier surface count as gone without
    // a list of them.
    return surface.texture_ && surface.generation_ == generation_;
}

Canvas::Redirection Canvas::draw_into(const Surface& surface, const Rect& port, const Rect& area) {
    // A null target means the window, so a surface without a texture must get the empty port, or
    // its drawing would land there.
    return redirect(surface.texture_.get(), exists(surface) ? port : Rect{}, area);
}

Canvas::Redirection Canvas::draw_into(const Surface& surface, Vec2 origin) {
    const Rect whole = Rect::at({}, surface.size_.vec());
    return draw_into(surface, whole, whole.moved(origin));
}

void Canvas::wipe() {
    interrupt();
    // With an empty port the renderer may still have another target, and the clear would empty
    // that one.
    if (pass_.port.empty()) return;
    // A clear reaches past the clip.
    if (!pass_.target) lose_record();
    renderer_.clear({});
}

void Canvas::draw_surface(const Surface& surface, Vec2 position) {
    draw_surface_part(surface, Rect::at({}, surface.size_.vec()), position);
}

void Canvas::draw_surface_part(const Surface& surface, const Rect& part, Vec2 position,
                               Vec2 scale) {
    if (!exists(surface) || surface.texture_.get() == pass_.target) return;
    // A surface may be drawn into, or freed, before its copy could be made again.
    interrupt();
    const Rect source = intersection(part, Rect::at({}, surface.size_.vec()));
    if (const auto how = plan_blit(source, position, part.top_left() - source.top_left(),
                                   {.scale = scale, .alpha = pen.alpha})) {
        // What the record holds was drawn earlier and has to reach the window first, or it would
        // cover this copy.
        if (!pass_.target) {
            // Drawn at once, then, and only recorded.
            settle();
            record_.blit(*surface.texture_, *how, clip(), within_clip(reach(*how)));
        }
        renderer_.blit(*surface.texture_, *how);
    }
}

Colour Canvas::read_pixel(Vec2 position) {
    if (!frame_in_window_ && !exists(frame_)) return base::black;
    const Rect frame = Rect::at({}, frame_in_window_.value_or(frame_.size_).vec());
    if (!frame.contains(position)) return base::black;
    // Held draws are not in the window's pixels yet.
    settle();
    const auto redirection = frame_in_window_ ? redirect(nullptr, frame, frame) : draw_into(frame_);
    return renderer_.read({base::truncate(position.x), base::truncate(position.y), 1, 1})
        .at(0, 0)
        .colour();
}

void Canvas::lose_surfaces() {
    interrupt();
    // The record has to draw out what it holds while its textures still exist, so this comes
    // before drop_textures().
    lose_record();
    ++generation_;
    drop_textures();
}

}  // namespace platform
