#include "platform/ground.h"

#include <utility>

namespace platform {

void Ground::draw(Canvas& canvas, const Room& room) {
    const Pen pen = std::exchange(canvas.pen, {.colour = room.background});
    const Rect seen = canvas.visible_area();
    if (room.tiles.empty()) {
        draw_backdrop(canvas, room, seen);
    } else {
        if (baked_ != &room || !canvas.exists(tiles_)) bake(canvas, room);
        const auto [width, height] = room.size.vec();
        draw_backdrop(canvas, room, {seen.left, seen.top, seen.right, 0});
        draw_backdrop(canvas, room, {seen.left, height, seen.right, seen.bottom});
        draw_backdrop(canvas, room, {seen.left, 0, 0, height});
        draw_backdrop(canvas, room, {width, 0, seen.right, height});
        canvas.draw_surface(tiles_, {});
    }
    canvas.pen = pen;
}

void Ground::bake(Canvas& canvas, const Room& room) {
    baked_ = &room;
    if (!canvas.exists(tiles_) || tiles_.size() != room.size) {
        tiles_ = {};
        tiles_ = canvas.create_surface(room.size, true);
    }
    const auto redirection = canvas.draw_into(tiles_);
    draw_backdrop(canvas, room, Rect::at({}, room.size.vec()));

    const Vec2 size = room.tile_size.vec();
    for (const Tile& tile : room.tiles) {
        canvas.draw_picture(*tile.sheet, Rect::at(Size{tile.source_x, tile.source_y}.vec(), size),
                            Size{tile.x, tile.y}.vec() + size / 2, size / 2,
                            {.scale = {tile.flip_x ? -1.0 : 1.0, tile.flip_y ? -1.0 : 1.0}});
    }
    // The tile sheets have done their work, and so has the art of the room before.
    canvas.drop_textures();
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
