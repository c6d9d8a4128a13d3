/*
 * Draws a fading strip through recent positions, two triangles for each stretch between
 * neighbouring points.
 */
#include "platform/ribbon.h"

namespace platform {

void Ribbon::draw(Canvas& canvas, Vec2 head, const Style& style) {
    // Grows by at most one point a call, while a smaller `length` cuts the tail at once. A length
    // below 1 counts as 1.
    count_ = std::clamp(style.length, 1, std::min(count_ + 1, max_length));
    std::shift_right(points_.begin(), points_.begin() + count_, 1);
    points_[0] = head;
    // A single point has no direction, and would make `edges_at` divide by zero.
    if (count_ < 2) return;

    const auto edges_at = [&](int point) {
        // From 1 at the head to 0 at the tail: five points give 1, 0.75, 0.5, 0.25 and 0.
        const double left = 1 - point / (count_ - 1.0);
        // The direction runs through both neighbours; an end point stands in for the one it lacks.
        const double along =
            direction_to(points_[std::min(point + 1, count_ - 1)], points_[std::max(point - 1, 0)]);
        const Vec2 side = base::from_polar(style.width / 2 * (style.slim ? left : 1), along + 90);
        const Pixel colour = Pixel::of(style.colour, style.alpha * left);
        return std::array{Vertex{points_[point] + side, colour},
                          Vertex{points_[point] - side, colour}};
    };
    auto front = edges_at(0);
    for (int point = 1; point < count_; ++point) {
        const auto back = edges_at(point);
        canvas.fill_triangle({front[0], front[1], back[0]});
        canvas.fill_triangle({front[1], back[1], back[0]});
        front = back;
    }
}

}  // namespace platform
