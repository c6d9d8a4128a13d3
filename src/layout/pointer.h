#pragma once

#include "base/geometry.h"

namespace layout {

/// What the pointer and its left button do to one element in this step.
struct Pointer {
    /// In the coordinates of the element's rectangle.
    base::Vec2 position;
    bool over = false;
    /// The button went down over the element.
    bool pressed = false;
    /// It went down earlier, anywhere, and is now held over the element.
    bool held = false;
};

}  // namespace layout
