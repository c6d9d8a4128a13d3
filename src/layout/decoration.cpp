#include "layout/decoration.h"

#include <algorithm>

#include "layout/scroll_box.h"

namespace layout {
namespace {

using enum Property;
using platform::Canvas;

constexpr double faintest_alpha = 0.01;
/// Each two pixels of spread are a layer to draw, so a document cannot have as many as it likes.
constexpr int widest_shadow_spread = 256;

void draw_shadow(const Element& element, const Rect& box, Canvas& canvas) {
    canvas.pen.colour = element.colour(drop_shadow_color);
    canvas.pen.alpha = element[drop_shadow_intensity] * element[alpha];
    const Rect core = box.moved({element[drop_shadow], element[drop_shadow]});
    for (int i = 0; i < element[drop_shadow_spread] && i < widest_shadow_spread; i += 2) {
        canvas.fill_rounded_rect(core.grown(i));
    }
}

void draw_gradient(const Element& element, const Rect& area, Canvas& canvas) {
    canvas.fill_rect(area, {element.colour(background_1), element.colour(background_2),
                            element.colour(background_3), element.colour(background_4)});
}

/// The part of a sprite that is stretched over an area; empty for a way that is none.
Rect sprite_part(SpriteFill fill, Vec2 sprite, Vec2 area) {
    const Vec2 cropped{std::min(sprite.x, area.x), std::min(sprite.y, area.y)};
    switch (fill) {
        case SpriteFill::stretch: return Rect::at({}, sprite);
        case SpriteFill::crop_centre: return Rect::around(sprite / 2, cropped);
        case SpriteFill::crop: return Rect::at({}, cropped);
        case SpriteFill::scale:
            return Rect::around(sprite / 2, area / std::max(area.x / sprite.x, area.y / sprite.y));
    }
    return {};
}

void draw_background_sprite(const Element& element, const Rect& area, Canvas& canvas,
                            const platform::Sprites& sprites) {
    const auto sprite = platform::to_id<platform::SpriteId>(element[background_sprite]);
    if (!sprites.find(sprite) || area.empty()) return;
    // Only the whole numbers of the ways name one.
    const double fill = element[background_sprite_fill];
    if (fill != std::trunc(fill)) return;
    const Rect part =
        sprite_part(SpriteFill{base::nearest(fill)}, sprites.size(sprite), area.size());
    if (part.empty()) return;
    canvas.draw_sprite_part(sprite, 0, part, area.top_left(),
                            {.scale = area.size() / part.size(), .alpha = canvas.pen.alpha});
}

double border_width(const Element& element) {
    return std::floor(element[border_size]);
}

/// Just inside `outer`, in four pieces that do not overlap.
void draw_border(const Element& element, const Rect& outer, Canvas& canvas) {
    if (border_width(element) < 1) return;
    canvas.pen.colour = element.colour(border_color);
    const Rect inner = outer.grown(-border_width(element));
    if (inner.empty()) {
        canvas.fill_rect(outer);
        return;
    }
    canvas.fill_rect({outer.left, outer.top, outer.right, inner.top});
    canvas.fill_rect({outer.left, inner.bottom, outer.right, outer.bottom});
    canvas.fill_rect({outer.left, inner.top, inner.left, inner.bottom});
    canvas.fill_rect({inner.right, inner.top, outer.right, inner.bottom});
}

}  // namespace

void draw_decoration(const Element& element, const Rect& box, Canvas& canvas,
                     const platform::Sprites& sprites) {
    if (element.is(drop_shadow)) draw_shadow(element, box, canvas);

    const double opacity = element[alpha] * element[background_alpha];
    const bool has_background = opacity > faintest_alpha;
    canvas.pen.alpha = has_background ? opacity : element[alpha];
    if (has_background) {
        const Rect area = box.grown(element[border_size]);
        draw_gradient(element, area, canvas);
        draw_background_sprite(element, area, canvas, sprites);
    }
    draw_border(element, box.grown(border_width(element)), canvas);
}

void draw_content_backdrop(const Element& scroll_box, Canvas& canvas) {
    if (scroll_box[alpha] <= faintest_alpha) return;
    const Rect content{0, 0, visible_band(scroll_box).width(), scroll_box[content_h]};
    canvas.wipe();
    canvas.pen.alpha = scroll_box[alpha] * scroll_box[background_alpha];
    if (canvas.pen.alpha > 0) draw_gradient(scroll_box, content, canvas);
    canvas.pen.alpha = scroll_box[alpha];
    draw_border(scroll_box, content, canvas);
}

}  // namespace layout
