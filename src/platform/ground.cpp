#include "platform/ground.h"

#include <utility>

namespace platform {

namespace {

/// The software renderer copies rows fast only from and to addresses that are a multiple of 16
/// bytes, four pixels.
constexpr int aligned = 4;

int past_aligned(double pixel) {
    return ((static_cast<int>(pixel) % aligned) + aligned) % aligned;
}

}  // namespace

void Ground::draw(Canvas& canvas, const Room& room) {
    const Pen pen = std::exchange(canvas.pen, {.colour = room.background});
    const Rect seen = canvas.visible_area();
    if (room.tiles.empty()) {
        draw_backdrop(canvas, room, seen);
    } else {
        const int margin = margin_for(canvas, seen);
        if (baked_ != &room || !canvas.exists(tiles_) || margin != margin_) {
            bake(canvas, room, margin);
        }
        const auto [width, height] = room.size.vec();
        const Rect baked = baked_area(room);
        draw_backdrop(canvas, room, {seen.left, seen.top, seen.right, 0});
        draw_backdrop(canvas, room, {seen.left, height, seen.right, seen.bottom});
        draw_backdrop(canvas, room, {seen.left, 0, baked.left, height});
        draw_backdrop(canvas, room, {baked.right, 0, seen.right, height});
        canvas.draw_surface(tiles_, baked.top_left());
    }
    canvas.pen = pen;
}

// Where the room's left edge is seen, drawn pixel for pixel, so many columns of the backdrop are
// baked on its left that the copy starts where rows are copied fast. Elsewhere the margin stays,
// since a gliding view would bake it anew in every frame.
int Ground::margin_for(const Canvas& canvas, const Rect& seen) const {
    const Vec2 edge = canvas.to_pixels(Vec2{});
    const bool exact = canvas.pass_.scale == Vec2{1, 1} && edge.x == std::floor(edge.x) &&
                       std::abs(edge.x) < max_texture_side;
    return exact && seen.left <= 0 ? past_aligned(edge.x) : margin_;
}

Rect Ground::baked_area(const Room& room) const {
    const int right = room.size.width + past_aligned(aligned - room.size.width - margin_);
    return Rect::between({-static_cast<double>(margin_), 0}, Size{right, room.size.height}.vec());
}

void Ground::end_frame(Canvas& canvas) {
    if (std::exchange(sweep_, false)) canvas.drop_unused_textures();
}

void Ground::bake(Canvas& canvas, const Room& room, int margin) {
    baked_ = &room;
    margin_ = margin;
    // What the room before drew is unpacked again only where this room needs it. What both draw,
    // the tile sheets among it, stays: unpacking it all again made the first frame of a room last
    // two frames or three.
    canvas.mark_textures();
    sweep_ = true;
    const Rect area = baked_area(room);
    const Size extent{base::nearest(area.width()), room.size.height};
    if (!canvas.exists(tiles_) || tiles_.size() != extent) {
        tiles_ = {};
        tiles_ = canvas.create_surface(extent, true);
    }
    {
        const auto redirection = canvas.draw_into(tiles_, area.top_left());
        draw_backdrop(canvas, room, area);
    }
    // A tile that juts out of the room is cut at its edge, as it was before the margins.
    const Rect inside = Rect::at({}, room.size.vec());
    const auto redirection = canvas.draw_into(tiles_, inside.moved(-area.top_left()), inside);
    const Vec2 size = room.tile_size.vec();
    for (const Tile& tile : room.tiles) {
        canvas.draw_picture(*tile.sheet, Rect::at(Size{tile.source_x, tile.source_y}.vec(), size),
                            Size{tile.x, tile.y}.vec() + size / 2, size / 2,
                            {.scale = {tile.flip_x ? -1.0 : 1.0, tile.flip_y ? -1.0 : 1.0}});
    }
}

void Ground::draw_backdrop(Canvas& canvas, const Room& room, const Rect& area) {
    const Rect seen = intersection(area, canvas.visible_area());
    if (seen.empty()) return;
    const Vec2 size = canvas.sprites_.size(room.backdrop);
    if (size == Vec2{}) {
        canvas.fill_rect(seen);
        return;
    }
    const auto cell = [](double at, double side) { return base::truncate(std::floor(at / side)); };
    for (int row = cell(seen.top, size.y); row * size.y < seen.bottom; ++row) {
        for (int column = cell(seen.left, size.x); column * size.x < seen.right; ++column) {
            const Vec2 corner = Size{column, row}.vec() * size;
            const Rect part = intersection(Rect::at(corner, size), area);
            canvas.draw_sprite_part(room.backdrop, 0, part.moved(-corner), part.top_left());
        }
    }
}

}  // namespace platform
