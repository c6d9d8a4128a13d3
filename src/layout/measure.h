// The first pass of the layout. From the leaves up it gives each element the least and the most it
// may measure, from its size rules, its padding and its text or children. A tweening element is
// left to its tween, and its two snapshots are measured instead.
#pragma once

#include "layout/elements.h"
#include "layout/font_slots.h"

namespace layout {

/// Texts are measured only where `content_changed` is set; the last one's font stays in the pen.
void measure_tree(Elements& elements, ElementId root, const FontSlots& fonts,
                  platform::Canvas& canvas);

}  // namespace layout
