// What lies under an element's content: drop shadow, background, background sprite and border.
#pragma once

#include "layout/element.h"

namespace layout {

/// The border, and the background under it, lie outside `box`.
void draw_decoration(const Element& element, const Rect& box, platform::Canvas& canvas,
                     const platform::Sprites& sprites);

/// Clears the surface of a scroll box, which is the target, and gives its whole content the
/// background and, on the inside, the border.
void draw_content_backdrop(const Element& scroll_box, platform::Canvas& canvas);

}  // namespace layout
