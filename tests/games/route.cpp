/*
 * Finds a walk by an A* search over a grid of strides that starts at the walker. Open arrivals are
 * ordered by strides walked plus strides left, and each cell is settled once, with the stride that
 * led to it. Those strides are then followed backwards to build the route.
 */
#include "games/route.h"

#include <map>

#include "platform/runtime.h"
#include "world/objects.h"

namespace games {
namespace {

using base::Vec2;
using platform::Key;
using world::Object;

constexpr double stride_length = 5;
constexpr Stride strides[] = {
    {Key::w, {0, -1}}, {Key::a, {-1, 0}}, {Key::s, {0, 1}}, {Key::d, {1, 0}}};

/// In strides from the walker, so that equal places compare equal.
using Cell = std::pair<int, int>;

Cell moved(Cell cell, Vec2 by) {
    return {cell.first + base::nearest(by.x), cell.second + base::nearest(by.y)};
}

}  // namespace

std::optional<Route> find_route(platform::Instance& walker, Vec2 goal) {
    platform::Stage& stage = walker.runtime().stage;
    const base::Rect room = base::Rect::at({}, walker.runtime().rooms.size());
    // Null when no way lies at the goal; then every way counts as an obstacle.
    const platform::Instance* wanted_way = stage.meeting(walker, goal, Object::way);
    const Cell last = moved({}, (goal - walker.position) / stride_length);

    struct Arrival {
        Cell cell;
        Stride stride;
        int walked = 0;
    };
    // By the least length that the whole walk can have, then by what is left of it.
    std::multimap<std::pair<int, int>, Arrival> open{{}};
    std::map<Cell, Stride> reached;
    while (!open.empty()) {
        auto [cell, stride, walked] = open.extract(open.begin()).mapped();
        // The estimate changes by one per stride, so the first arrival taken out for a cell is a
        // shortest one, and later ones are dropped. Blocked cells are recorded too, and are not
        // tested again.
        if (!reached.try_emplace(cell, stride).second) continue;
        const Vec2 place = walker.position + Vec2(cell.first, cell.second) * stride_length;
        if (!room.contains(place) || !stage.is_free(walker, place)) continue;
        const platform::Instance* way = stage.meeting(walker, place, Object::way);
        if (way && way != wanted_way) continue;
        if (way || base::distance(place, goal) < stride_length) {
            Route route;
            // Goes back by undoing each heading: (2, 0) reached with D leads to (1, 0), then to
            // the start at (0, 0).
            for (; cell != Cell{}; cell = moved(cell, -route.front().heading)) {
                route.push_front(reached.at(cell));
            }
            return route;
        }
        for (const Stride& next : strides) {
            const Cell to = moved(cell, next.heading);
            if (reached.contains(to)) continue;
            // For a goal 30 to the right and 10 down, `last` is (6, 2). A first stride with D
            // leaves 5 + 2 = 7 and is filed under (8, 7), ahead of W under (10, 9).
            const int left = std::abs(last.first - to.first) + std::abs(last.second - to.second);
            open.insert({{walked + 1 + left, left}, {to, next, walked + 1}});
        }
    }
    return std::nullopt;
}

}  // namespace games
