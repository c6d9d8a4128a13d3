// Where a body of the player's size can get to in a room, found by flooding the floor in small
// steps. It works from the map alone, so it needs no running game.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "base/geometry.h"

namespace rooms {

using base::Rect;
using base::Vec2;

class FloorPlan {
public:
    /// `body` is relative to its position; it never overlaps an obstacle.
    FloorPlan(base::Size room, const Rect& body, std::span<const Rect> obstacles, Vec2 start);

    bool reaches(Vec2 position) const;
    /// Whether the body's box is as `wanted` anywhere that it gets to.
    bool reaches(const std::function<bool(const Rect&)>& wanted) const;

private:
    enum class Spot : char { unvisited, blocked, reached };

    /// Of the nearest spot; the plan has a margin of spots outside the room.
    int index(Vec2 position) const;
    Vec2 position(int index) const;
    void block(const Rect& obstacle);
    void flood(int start);

    Rect area_;
    int columns_;
    Rect body_;
    std::vector<Spot> spots_;
};

}  // namespace rooms
