// Shapes of one colour are cut into rows of pixels, which every renderer fills alike and without
// seams. Only blends between colours go through triangles.

#include <functional>
#include <limits>
#include <utility>

#include "platform/canvas.h"

namespace platform {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

/// The renderers' fixed-point arithmetic overflows on larger triangles.
constexpr double largest_triangle = 4 * max_texture_side;

// `position` picks the point out of each element: `std::identity` for plain points, a member
// pointer for vertices. The bounds start inside out, so the first point sets all four sides. A
// single point that is not finite gives up the whole shape.
Rect bounds_of(const auto& points, auto position) {
    Rect bounds{infinity, infinity, -infinity, -infinity};
    for (const auto& point : points) {
        const Vec2 at = std::invoke(position, point);
        if (!is_finite(at)) return {};
        bounds = hull(bounds, Rect::around(at, {}));
    }
    return bounds;
}

/// Calls `visit` with the top of each row of pixels whose middle lies within both rectangles.
void for_each_row(const Rect& shape, const Rect& port, auto&& visit) {
    const Rect both = intersection(shape, port);
    // A row counts when its middle is at or below the top and strictly above the bottom. A top of
    // 2.3 starts at row 2 (middle 2.5) and a top of 2.6 at row 3, so shapes that share an edge
    // neither overlap nor leave a gap.
    for (int row = base::truncate(std::ceil(both.top - 0.5)); row + 0.5 < both.bottom; ++row) {
        visit(static_cast<double>(row));
    }
}

/// The part of a row that a rounded rectangle covers; empty above and below it.
Rect rounded_row(const Rect& rect, Vec2 radius, double row) {
    // Distance from the row's middle to the nearer of the top and bottom edges; it is negative
    // outside the shape.
    const double from_edge = std::min(row + 0.5 - rect.top, rect.bottom - row - 0.5);
    if (from_edge < 0 || rect.empty()) return {};
    double inset = 0;
    // Follows the ellipse of the corner. With a radius of 5, the outermost row has its middle 0.5
    // from the edge, so `rise` is 0.9 and the inset about 2.82. A zero or negative radius never
    // gets here, so nothing divides by zero.
    if (from_edge < radius.y) {
        const double rise = 1 - from_edge / radius.y;
        inset = radius.x * (1 - std::sqrt(1 - rise * rise));
    }
    return {rect.left + inset, row, rect.right - inset, row + 1};
}

/// The four corners of a line of some width.
std::array<Vec2, 4> line_corners(Vec2 from, Vec2 to, double width) {
    // Half the width, at right angles to the line. The corners go around the outline, two at each
    // end, and both `fill_convex` and `shade_quad` depend on that order.
    const Vec2 side = base::from_polar(width / 2, direction_to(from, to) + 90);
    return {from + side, to + side, to - side, from - side};
}

Rect circle_bounds(Vec2 centre, double radius) {
    return Rect::around(centre, {}).grown(std::abs(radius));
}

}  // namespace

// Clips a piece to the port and queues it for `fill_spans`. A piece directly below the last one,
// with the same x and width, extends it instead, so a plain rectangle ends up as a single fill.
// This works only while rows arrive from top to bottom.
void Canvas::add_span(const Rect& pixels) {
    if (!shows(pixels)) return;
    const PixelRect span = snap(intersection(pixels, pass_.port));
    if (span.width <= 0 || span.height <= 0) return;
    if (!spans_.empty()) {
        PixelRect& last = spans_.back();
        if (last.x == span.x && last.width == span.width && last.y + last.height == span.y) {
            last.height += span.height;
            return;
        }
    }
    spans_.push_back(span);
}

void Canvas::fill_spans() {
    if (!spans_.empty() && ink().alpha != 0) put_fill(spans_, ink());
    // Cleared even when the ink is transparent, or the next shape would also fill these rows.
    spans_.clear();
}

// Finds where the outline crosses the middle of each row and fills between the outermost
// crossings. That is one span per row, so a shape with a notch would have it filled in.
void Canvas::fill_convex(std::span<const Vec2> pixels) {
    const Rect bounds = bounds_of(pixels, std::identity{});
    if (!shows(bounds)) return;
    for_each_row(bounds, pass_.port, [&](double row) {
        const double y = row + 0.5;
        Rect span{infinity, row, -infinity, row + 1};
        Vec2 from = pixels.back();
        for (const Vec2 to : pixels) {
            // True only when the edge's ends lie on different sides of y. A horizontal edge
            // therefore never divides by zero, and a corner exactly on y counts as above it for
            // both of its edges. From (0, 0) to (10, 10), row 3 is crossed at x = 3.5.
            if ((from.y <= y) != (to.y <= y)) {
                const double x = std::lerp(from.x, to.x, (y - from.y) / (to.y - from.y));
                span = hull(span, {x, row, x, row});
            }
            from = to;
        }
        add_span(span);
    });
    fill_spans();
}

void Canvas::shade(std::span<const Vertex> triangles) {
    const Rect bounds = bounds_of(triangles, &Vertex::position);
    // A shading that is too large is dropped whole, not clipped.
    if (shows(bounds) && std::max(bounds.width(), bounds.height()) <= largest_triangle) {
        put_shade(triangles);
    }
}

void Canvas::shade_quad(const std::array<Vertex, 4>& corners) {
    // Split along the diagonal from corner 0 to corner 2, so the corners must go around the quad.
    shade(std::array{corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
}

void Canvas::fill_rect(const Rect& rect) {
    add_span(to_pixels(rect));
    fill_spans();
}

void Canvas::fill_rect(const Rect& rect, const CornerColours& colours) {
    const Rect whole = to_pixels(rect);
    if (!shows(whole)) return;
    // Measured against the whole rectangle, not the part that shows, so clipping does not shift
    // the blend. If half the width is cut off at the left, the first visible edge gets the colour
    // at 0.5.
    const auto colour_at = [&](Vec2 pixel) {
        return Pixel::of(blend_at(colours, (pixel - whole.top_left()) / whole.size()), pen.alpha);
    };
    const PixelRect shown = snap(intersection(whole, pass_.port));
    if (shown.width <= 0 || shown.height <= 0) return;
    const Rect area = Rect::at(Size{shown.x, shown.y}.vec(), Size{shown.width, shown.height}.vec());

    if (colours[0] != colours[1] || colours[3] != colours[2]) {
        const auto corner = [&](double x, double y) { return Vertex{{x, y}, colour_at({x, y})}; };
        shade_quad({corner(area.left, area.top), corner(area.right, area.top),
                    corner(area.right, area.bottom), corner(area.left, area.bottom)});
        return;
    }
    // A blend from top to bottom is a few bands, far cheaper in software than two triangles.
    PixelRect band{shown.x, shown.y, shown.width, 0};
    const auto row_colour = [&](int row) { return colour_at({area.left, row + 0.5}); };
    // `row` is where the current band may end. With rows 10 to 13 coloured A, A, B, B, row 12
    // closes a band of height 2 and row 14, one past the end, closes the other. The last band is
    // closed without asking for a colour beyond the area.
    for (int row = shown.y + 1; row <= shown.y + shown.height; ++row) {
        const Pixel colour = row_colour(band.y);
        if (row < shown.y + shown.height && row_colour(row) == colour) continue;
        band.height = row - band.y;
        put_fill({&band, 1}, colour);
        band.y = row;
    }
}

// Draws filled and outlined shapes alike, row by row: an outline is the outer shape with a smaller
// one left out.
void Canvas::draw_rounded(const Rect& rect, Vec2 radius, bool outline) {
    const Rect outer = to_pixels(rect);
    if (!shows(outer) || !is_finite(radius)) return;
    // The radius comes in the pass's coordinates and is turned into pixels before it is cut to
    // half a side.
    radius = {std::clamp(radius.x * pass_.scale.x, 0.0, outer.width() / 2),
              std::clamp(radius.y * pass_.scale.y, 0.0, outer.height() / 2)};
    // In whole pixels and at least one: a scale of 2.4 gives 2, and 0.3 gives 1.
    const double thickness = std::max(std::round(pass_.scale.y), 1.0);
    const Rect inner = outline ? outer.grown(-thickness) : Rect{};
    const Vec2 inner_radius = radius - Vec2{thickness, thickness};

    for_each_row(outer, pass_.port, [&](double row) {
        const Rect span = rounded_row(outer, radius, row);
        const Rect hole = rounded_row(inner, inner_radius, row);
        // Rows above and below the inner shape have no hole and are filled across, which makes the
        // top and bottom edges. The others leave a piece on each side.
        if (hole.empty()) {
            add_span(span);
        } else {
            add_span({span.left, row, hole.left, row + 1});
            add_span({hole.right, row, span.right, row + 1});
        }
    });
    fill_spans();
}

void Canvas::outline_rect(const Rect& rect) {
    draw_rounded(rect, {}, true);
}

void Canvas::fill_rounded_rect(const Rect& rect, Vec2 radius) {
    draw_rounded(rect, radius, false);
}

void Canvas::outline_rounded_rect(const Rect& rect, Vec2 radius) {
    draw_rounded(rect, radius, true);
}

void Canvas::fill_ellipse(const Rect& bounds) {
    // Twice the radius needed; `draw_rounded` cuts it to half of each side, which leaves no
    // straight edges.
    draw_rounded(bounds, {std::abs(bounds.width()), std::abs(bounds.height())}, false);
}

void Canvas::fill_circle(Vec2 centre, double radius) {
    fill_ellipse(circle_bounds(centre, radius));
}

void Canvas::fill_circle(Vec2 centre, double radius, Colour inner, Colour outer) {
    constexpr int slices = 32;
    const auto rim = [&](int slice) {
        return Vertex{to_pixels(centre + base::from_polar(radius, slice * 360.0 / slices)),
                      Pixel::of(outer, pen.alpha)};
    };
    // Each slice is a triangle of 11.25 degrees from the centre to two neighbouring rim points.
    // The rim is thus a polygon: at a radius of 100 pixels its flat sides lie up to about half a
    // pixel inside the true circle.
    std::array<Vertex, 3 * slices> fan;
    for (int slice = 0; slice < slices; ++slice) {
        fan[3 * slice] = {to_pixels(centre), Pixel::of(inner, pen.alpha)};
        fan[3 * slice + 1] = rim(slice);
        fan[3 * slice + 2] = rim(slice + 1);
    }
    shade(fan);
}

void Canvas::outline_circle(Vec2 centre, double radius) {
    const Rect bounds = circle_bounds(centre, radius);
    draw_rounded(bounds, bounds.size(), true);
}

void Canvas::fill_triangle(Vec2 a, Vec2 b, Vec2 c) {
    fill_convex(std::array{to_pixels(a), to_pixels(b), to_pixels(c)});
}

void Canvas::fill_triangle(std::array<Vertex, 3> corners) {
    // The corners are a copy, so moving them to pixels leaves the caller's alone. Neither the
    // pen's colour nor its alpha is used here.
    for (Vertex& corner : corners) corner.position = to_pixels(corner.position);
    shade(corners);
}

void Canvas::draw_line(Vec2 from, Vec2 to, double width) {
    auto corners = line_corners(from, to, width);
    // The width is applied before this conversion, so lines get thicker with the pass's scale.
    for (Vec2& corner : corners) corner = to_pixels(corner);
    fill_convex(corners);
}

void Canvas::draw_line(Vec2 from, Vec2 to, double width, Colour from_colour, Colour to_colour) {
    if (from_colour == to_colour) {
        // One colour can go through rows rather than triangles. That path takes its colour from
        // the pen, which is lent the line's colour and then given back its own.
        const Colour kept = std::exchange(pen.colour, from_colour);
        draw_line(from, to, width);
        pen.colour = kept;
        return;
    }
    const auto corners = line_corners(from, to, width);
    const auto vertex = [&](int corner, Colour colour) {
        return Vertex{to_pixels(corners[corner]), Pixel::of(colour, pen.alpha)};
    };
    shade_quad({vertex(0, from_colour), vertex(1, to_colour), vertex(2, to_colour),
                vertex(3, from_colour)});
}

void Canvas::draw_arrow(Vec2 from, Vec2 to, double head_size) {
    // No longer than the arrow itself, so the neck never falls behind `from`. An arrow of length
    // 100 with a head of 24 has a shaft of 76, 4 wide, and a head 24 across.
    const double head = std::min(head_size, distance(from, to));
    const double direction = direction_to(from, to);
    const Vec2 neck = to - base::from_polar(head, direction);
    const Vec2 side = base::from_polar(head / 2, direction + 90);
    draw_line(from, neck, std::max(head / 6, 1.0));
    fill_triangle(to, neck + side, neck - side);
}

}  // namespace platform
