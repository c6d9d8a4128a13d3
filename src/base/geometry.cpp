/*
 * Measures and turns vectors in a space where y grows downward. Angles from atan2, cos and sin
 * assume the opposite, so y changes sign on the way in and out.
 */
#include "base/geometry.h"

#include <cmath>
#include <numbers>

#include "base/numbers.h"

namespace base {
namespace {

constexpr double radians_per_degree = std::numbers::pi / 180;

}  // namespace

bool is_finite(Vec2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

bool is_finite(const Rect& rect) {
    return is_finite(rect.top_left()) && is_finite(rect.bottom_right());
}

double length(Vec2 vector) {
    return std::sqrt(vector.x * vector.x + vector.y * vector.y);
}

double distance(Vec2 a, Vec2 b) {
    return length(b - a);
}

double gap(const Rect& a, const Rect& b) {
    // On each axis at most one difference is positive, and 0 stands for overlap. Rectangles 3
    // apart across and 4 apart down have a gap of 5.
    return length({std::max({a.left - b.right, b.left - a.right, 0.0}),
                   std::max({a.top - b.bottom, b.top - a.bottom, 0.0})});
}

double direction_of(Vec2 vector) {
    if (vector == Vec2{}) return 0;
    // Subtracting from 0 keeps a y of 0 from turning into -0, for which atan2 can give -180
    // instead of 180.
    return wrap(std::atan2(0 - vector.y, vector.x) / radians_per_degree, 360);
}

double direction_to(Vec2 from, Vec2 to) {
    return direction_of(to - from);
}

Vec2 from_polar(double length, double direction) {
    // Wrapped first, so that -90 and 630 also meet the exact case for 270.
    direction = wrap(direction, 360);
    if (direction == 0) return {length, 0};
    if (direction == 90) return {0, -length};
    if (direction == 180) return {-length, 0};
    if (direction == 270) return {0, length};
    const double radians = direction * radians_per_degree;
    return {length * std::cos(radians), -length * std::sin(radians)};
}

Vec2 rotated(Vec2 vector, double degrees) {
    const Vec2 unit = from_polar(1, degrees);
    // The unit vector already has its y flipped, so this turns counterclockwise on screen: (1, 0)
    // by 90 becomes (0, -1), which is up.
    return {vector.x * unit.x - vector.y * unit.y, vector.x * unit.y + vector.y * unit.x};
}

}  // namespace base
