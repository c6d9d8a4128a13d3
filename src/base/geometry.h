// Points and rectangles in pixels, with y growing downward. Directions are degrees
// counterclockwise from the right, so 90 is up.
#pragma once

#include <algorithm>

namespace base {

struct Vec2 {
    double x = 0;
    double y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator/(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, double k) { return {a.x * k, a.y * k}; }
    friend constexpr Vec2 operator/(Vec2 a, double k) { return {a.x / k, a.y / k}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

    friend constexpr bool operator==(Vec2, Vec2) = default;
};

/// A size in whole pixels.
struct Size {
    int width = 0;
    int height = 0;

    constexpr Vec2 vec() const { return {static_cast<double>(width), static_cast<double>(height)}; }

    friend constexpr bool operator==(Size, Size) = default;
};

/// Holds its left and top edges but not its right and bottom ones, so two that touch don't overlap.
struct Rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static constexpr Rect at(Vec2 corner, Vec2 size) {
        return {corner.x, corner.y, corner.x + size.x, corner.y + size.y};
    }
    static constexpr Rect around(Vec2 centre, Vec2 size) { return at(centre - size / 2, size); }
    /// Of two opposite corners in any order.
    static constexpr Rect between(Vec2 a, Vec2 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Vec2 size() const { return {width(), height()}; }
    constexpr Vec2 top_left() const { return {left, top}; }
    constexpr Vec2 bottom_right() const { return {right, bottom}; }
    constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr bool empty() const { return !(left < right && top < bottom); }

    constexpr Rect moved(Vec2 by) const {
        return {left + by.x, top + by.y, right + by.x, bottom + by.y};
    }
    constexpr Rect grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }

    constexpr bool contains(Vec2 point) const {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }
    constexpr bool overlaps(const Rect& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Empty when they don't overlap.
constexpr Rect intersection(const Rect& a, const Rect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

/// The smallest rectangle that holds both.
constexpr Rect hull(const Rect& a, const Rect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

bool is_finite(Vec2 point);
bool is_finite(const Rect& rect);

double length(Vec2 vector);
double distance(Vec2 a, Vec2 b);
/// The shortest way between two rectangles; 0 when they touch or overlap.
double gap(const Rect& a, const Rect& b);

/// In [0, 360); 0 for the zero vector.
double direction_of(Vec2 vector);
double direction_to(Vec2 from, Vec2 to);
/// Exact along the axes, so that moving straight up leaves x untouched.
Vec2 from_polar(double length, double direction);
Vec2 rotated(Vec2 vector, double degrees);

}  // namespace base
