// The second pass of the layout. From the root down it gives each child a rectangle in its parent:
// in a row, in a column, over its siblings, or in the content of a scroll box. The rectangle of a
// tweening element is left to its tween, and its two snapshots are placed instead.
#pragma once

#include "layout/elements.h"

namespace layout {

/// The root gets exactly `area`. Offsets are fractions of `room_size`.
void place_tree(Elements& elements, ElementId root, const Rect& area, Vec2 room_size);

}  // namespace layout
