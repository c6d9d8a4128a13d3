/*
 * Walks a flattened tree and draws each element that is not culled. `draw_subtree` steps through
 * the list, `draw_element` sets up the pen and picks the method for the kind. The pen is shared
 * state: the text methods measure and draw with the font, colour and alignment set there, so that
 * setup has to come before them. Scroll boxes are the exception to the walk, since their content
 * is copied from a surface.
 */
#include "layout/painter.h"

#include <algorithm>

#include "base/utf8.h"
#include "layout/decoration.h"
#include "layout/scroll_box.h"

namespace layout {
namespace {

using enum Property;
using platform::HAlign;
using platform::VAlign;

/// Scaling blurs, so a text that nearly fits is drawn as it is. Wrapped and focused texts, which
/// are read more closely, get more slack, except while a tween resizes them.
constexpr double nearly_fits = 0.98;
constexpr double roughly_fits = 0.95;

/// In milliseconds.
constexpr int caret_period = 900;
// The caret shows for the first 400 of every 900 milliseconds: at 1000 the remainder is 100 and it
// shows, at 1400 it is 500 and it does not.
constexpr int caret_shown = 400;

// Rounds the edges and not the size, so boxes that share an edge still share it afterwards.
Rect rounded(const Rect& box) {
    return {std::round(box.left), std::round(box.top), std::round(box.right),
            std::round(box.bottom)};
}

// A size of 200 in a room of 150 gives 0.75. The lower bound of 1 on the size avoids dividing by
// zero for an empty text, and the result never enlarges. A negative room gives a negative scale,
// which `draw_text` does not draw.
double shrink_to_fit(double size, double room) {
    return std::min(1.0, room / std::max(1.0, size));
}

// The tighter axis decides, so the text keeps its proportions.
double shrink_to_fit(Vec2 size, Vec2 room) {
    return std::min(shrink_to_fit(size.x, room.x), shrink_to_fit(size.y, room.y));
}

double snap_tightly(double scale) {
    return scale >= nearly_fits ? 1 : scale;
}

double snap_loosely(double scale, const Element& element) {
    return scale >= roughly_fits && !element.is_tweening() ? 1 : scale;
}

}  // namespace

bool is_outside_room(const Rect& box, const platform::Rooms& rooms) {
    return !box.overlaps(Rect::at({}, rooms.size()));
}

void Painter::draw_tree(ElementId root, Cull cull) {
    // `draw_subtree` reads its first entry at once, so an empty list must not reach it.
    const auto entries = elements_.subtree(root);
    if (!entries.empty()) draw_subtree(entries, 0, cull);
}

// `winskip` is the index just after an entry's last descendant. If entry 1 has one child at 2 and
// a `winskip` of 3, culling it moves the walk straight to 3. The indices count from the start of
// the whole list, which is why a nested subtree is given as the list and a position.
void Painter::draw_subtree(std::span<const SubtreeEntry> list, std::size_t first, Cull cull) {
    for (std::size_t i = first; i < list[first].winskip;) {
        const auto [id, skip] = list[i];
        const Rect box = rounded(elements_[id].box());
        const bool culled =
            cull == Cull::outside_room && (box.empty() || is_outside_room(box, runtime_.rooms));
        if (!culled) draw_element(id, box);
        // A scroll box's descendants are passed over even when the box itself is drawn, as
        // `draw_scroll_box` shows them from its surface.
        i = culled || elements_[id].kind() == Kind::scrollbox ? skip : i + 1;
    }
}

void Painter::draw_element(ElementId id, const Rect& box) {
    const Element& element = elements_[id];
    const bool is_container = element.kind() == Kind::container;
    if (!is_container && element[alpha] > 0) {
        draw_decoration(element, box, canvas_, runtime_.sprites);
    }

    // A container draws nothing below, so its 1 is just the alpha it leaves in the pen.
    canvas_.pen.alpha = is_container ? 1 : element[alpha];
    canvas_.pen.colour = element.colour(color);
    // The font must be in the pen before the text methods run, because they measure the text
    // first.
    if (element.shows_text()) {
        canvas_.pen.font = fonts_.font_of(element);
        canvas_.pen.align(HAlign::centre, VAlign::middle);
    }
    switch (element.kind()) {
        case Kind::label:
        case Kind::caption: draw_label(element, box); break;
        case Kind::textbox: draw_text_box(element, box, id == text_boxes_.focus_item); break;
        case Kind::scrollbox: draw_scroll_box(element, box); break;
        case Kind::arrow: draw_arrow(element, box); break;
        case Kind::spinner: draw_spinner(element, box); break;
        default: break;
    }
}

void Painter::draw_label(const Element& label, const Rect& box) {
    const Rect inner = label.without_padding(box);
    const bool wraps = label.is(text_wrapping);
    // The same flow serves for measuring and for drawing, so the lines break at the same places. A
    // wrapped text is scaled by its height alone, its width being settled by the wrapping.
    const platform::TextFlow flow{.wrap_width = wraps ? inner.width() : 0};
    const Vec2 size = canvas_.text_size(label.text, flow);
    const double scale = wraps ? snap_loosely(shrink_to_fit(size.y, inner.height()), label)
                               : snap_tightly(shrink_to_fit(size, inner.size()));
    draw_text({std::round(inner.centre().x), std::round(inner.centre().y)}, label.text,
              {.scale = {scale, scale}, .flow = flow});
    canvas_.pen.align(HAlign::left, VAlign::top);
}

void Painter::draw_text_box(const Element& element, const Rect& box, bool focused) {
    const bool shows_hint = element.text.empty();
    const std::string shown = shows_hint ? element.tip_text : shown_text(element);
    if (shows_hint) canvas_.pen.colour = element.colour(tip_color);
    const Vec2 centre{std::floor(box.centre().x), std::floor(box.centre().y)};
    const Vec2 size = canvas_.text_size(shown);
    const double fit = shrink_to_fit(size, box.size());
    if (!focused) {
        draw_text(centre, shown, {.scale = {snap_tightly(fit), snap_tightly(fit)}});
        return;
    }

    constexpr double side_room = 4;
    const double scale = snap_loosely(fit, element);
    // Snapping may let a text overrun the box, so the width is limited again. A text 205 wide in a
    // box 200 wide fits at 0.976, which snaps to 1, but across it becomes 192 / 205, about 0.94,
    // while its height stays whole.
    const double across = std::min(scale, shrink_to_fit(size.x, box.width() - 2 * side_room));
    draw_text(centre, shown, {.scale = {across, scale}});

    // Positions count from 1 and stand before their character: 3 means after the first two, so the
    // width of those two is added to the text's left edge. With only a hint showing, the caret
    // goes to the middle.
    const auto x_of = [&](Property end) {
        if (shows_hint) return centre.x;
        const auto before = base::truncate<std::size_t>(element[end] - 1);
        return centre.x - size.x / 2 + canvas_.text_size(base::utf8::substr(shown, 0, before)).x;
    };
    draw_selection(element, box, x_of(select1), x_of(select2));
}

void Painter::draw_selection(const Element& element, const Rect& box, double from_x, double to_x) {
    const Vec2 top{from_x, box.top + 2};
    const Vec2 bottom{to_x, box.bottom - 2};
    if (element[select1] != element[select2]) {
        // The selection lies over text already drawn, so it is faint: an element at alpha 0.5 gets
        // 0.15.
        canvas_.pen.alpha = 0.3 * element[alpha];
        canvas_.pen.colour = element.colour(select_color);
        canvas_.fill_rect(Rect::between(top, bottom));
    } else if (runtime_.clock.milliseconds() % caret_period < caret_shown) {
        canvas_.pen.colour = base::black;
        canvas_.draw_line(top, bottom);
    }
}

void Painter::draw_scroll_box(const Element& element, const Rect& box) {
    if (!canvas_.exists(element.surface)) {
        if (runtime_.options.debug) {
            canvas_.draw_line(box.top_left(), box.bottom_right());
            canvas_.draw_line({box.right, box.top}, {box.left, box.bottom});
        }
        return;
    }

    const Rect track{box.right - scroll_bar_width, box.top, box.right, box.bottom};
    // The band starts at the surface's corner, so any scrolling must already be in what the
    // surface holds. It is cut to the surface: one 100 pixels high in a box of 150 fills only the
    // top 100.
    const Rect band = intersection(Rect::at({}, element.surface.size().vec()),
                                   {0, 0, track.left - box.left, box.height()});
    if (!band.empty()) canvas_.draw_surface_part(element.surface, band, box.top_left());

    canvas_.pen.colour = base::black;
    // Twice as dark while the bar is dragged.
    canvas_.pen.alpha = (0.1 + 0.1 * element[drag_scroll]) * element[alpha];
    canvas_.fill_rect(track);
    const double view = std::abs(box.height());
    // Content that just fits gets the track without a thumb.
    if (element[content_h] > view) {
        const Thumb thumb = scroll_thumb(element, view);
        canvas_.fill_rect(
            Rect::at({track.left, track.top + thumb.top}, {scroll_bar_width, thumb.height}));
    }
}

void Painter::draw_arrow(const Element& arrow, const Rect& box) {
    // The arrow runs downwards through the centre; a negative length swaps its ends and points it
    // up.
    const Vec2 half{0, arrow[arrow_length] / 2};
    canvas_.draw_arrow(box.centre() - half, box.centre() + half, arrow[arrow_size]);
}

void Painter::draw_spinner(const Element& spinner, const Rect& box) {
    // The figures are those of a spinner 48 pixels square.
    const double scale = std::min(box.width(), box.height()) / 48;
    // Each dot trails the one before by 36 and is smaller, with radii 6, 5, 4, 3 and 2 at scale 1.
    // In a box 96 pixels square the scale is 2, so the ring's radius is 32 and the first dot's 12.
    for (int dot = 0; dot < 5; ++dot) {
        const Vec2 out = base::from_polar(16 * scale, spinner[animation] - 36 * dot);
        canvas_.fill_circle(box.centre() + out, (6 - dot) * scale);
    }
}

void Painter::draw_text(Vec2 centre, std::string_view text, const platform::TextStyle& style) {
    // A box squeezed beyond nothing would show its text mirrored.
    if (style.scale.x > 0 && style.scale.y > 0) canvas_.draw_text(centre, text, style);
}

}  // namespace layout
