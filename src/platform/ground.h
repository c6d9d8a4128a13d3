#pragma once

#include "platform/assets.h"
#include "platform/canvas.h"

namespace platform {

/// What lies under a room's instances. The tile layers are drawn once into a surface, so that a
/// frame costs one copy.
class Ground {
public:
    void draw(Canvas& canvas, const Room& room);

private:
    void bake(Canvas& canvas, const Room& room);
    static void draw_backdrop(Canvas& canvas, const Room& room, const Rect& area);

    const Room* baked_ = nullptr;
    Surface tiles_;
};

}  // namespace platform
