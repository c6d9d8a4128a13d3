/*
 * Lays a grid of spots over the room and a margin round it, marks those where the body would
 * overlap an obstacle, then floods from the start through the free ones. The constructor does all
 * of this, so both forms of reaches() merely read the finished marks. Blocking has to come before
 * flooding, because the flood enters unvisited spots only and never takes a mark back.
 */
#include "rooms/floor_plan.h"

#include "base/numbers.h"

namespace rooms {
namespace {

constexpr double step = 4;
constexpr double margin = 32;

}  // namespace

// The members are built in the order of their declaration, and index() already needs area_ and
// columns_ to size spots_, so that order must stay.
FloorPlan::FloorPlan(base::Size room, const Rect& body, std::span<const Rect> obstacles, Vec2 start)
    : area_(Rect::at({}, room.vec()).grown(margin)),
      columns_(base::nearest(area_.width() / step) + 1),
      body_(body),
      spots_(index(area_.bottom_right()) + 1) {
    for (const Rect& obstacle : obstacles) block(obstacle);
    flood(index(start));
}

bool FloorPlan::reaches(Vec2 position) const {
    // at() throws if the index falls outside the grid.
    return spots_.at(index(position)) == Spot::reached;
}

bool FloorPlan::reaches(const std::function<bool(const Rect&)>& wanted) const {
    const int count = static_cast<int>(spots_.size());
    for (int i = 0; i < count; ++i) {
        if (spots_[i] == Spot::reached && wanted(body_.moved(position(i)))) return true;
    }
    return false;
}

int FloorPlan::index(Vec2 position) const {
    const Vec2 steps = (position - area_.top_left()) / step;
    return base::nearest(steps.y) * columns_ + base::nearest(steps.x);
}

Vec2 FloorPlan::position(int index) const {
    return area_.top_left() + base::Size{index % columns_, index / columns_}.vec() * step;
}

void FloorPlan::block(const Rect& obstacle) {
    const Rect near = intersection(obstacle.grown(body_.width() + body_.height()), area_);
    for (double y = near.top; y <= near.bottom; y += step) {
        for (double x = near.left; x <= near.right; x += step) {
            const int spot = index({x, y});
            // Tests the body at the spot itself, not at (x, y), which index() has rounded to the
            // nearest spot.
            if (body_.moved(position(spot)).overlaps(obstacle)) spots_[spot] = Spot::blocked;
        }
    }
}

void FloorPlan::flood(int start) {
    for (std::vector<int> pending{start}; !pending.empty();) {
        const int spot = pending.back();
        pending.pop_back();
        // Drops indices above the first row or below the last, and spots that are blocked or
        // already reached, which is what ends the loop. A blocked start leaves nothing reached.
        if (spot < 0 || spot >= std::ssize(spots_) || spots_[spot] != Spot::unvisited) continue;
        spots_[spot] = Spot::reached;
        pending.insert(pending.end(), {spot - 1, spot + 1, spot - columns_, spot + columns_});
    }
}

}  // namespace rooms
