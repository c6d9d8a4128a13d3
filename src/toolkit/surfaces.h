#pragma once

#include "toolkit/painter.h"

namespace toolkit {

/// What an operation gives when it has no surface to give. Drawing into it draws nothing.
inline const Surface no_surface;

/// Makes the surface anew unless it exists.
inline const Surface& restore(platform::Canvas& canvas, Surface& surface, Vec2 size) {
    if (!canvas.exists(surface)) {
        surface = canvas.create_surface({base::truncate(size.x), base::truncate(size.y)});
    }
    return surface;
}

}  // namespace toolkit
