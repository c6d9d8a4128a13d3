#pragma once

#include "platform/assets.h"
#include "platform/canvas.h"

namespace platform {

/// What lies under a room's instances. The tile layers are drawn once into a surface, so that a
/// frame costs one copy. The surface may take in a few columns of the backdrop on either side, the
/// pixels that would be drawn there anyway, so that the copy's rows start and end where the
/// software renderer copies fast.
class Ground {
public:
    void draw(Canvas& canvas, const Room& room);
    /// After the first frame of a room, frees the pictures that it did not draw.
    void end_frame(Canvas& canvas);

private:
    void bake(Canvas& canvas, const Room& room, int margin);
    int margin_for(const Canvas& canvas, const Rect& seen) const;
    /// In the room.
    Rect baked_area(const Room& room) const;
    static void draw_backdrop(Canvas& canvas, const Room& room, const Rect& area);

    const Room* baked_ = nullptr;
    /// Columns of the backdrop left of the room.
    int margin_ = 0;
    bool sweep_ = false;
    Surface tiles_;
};

}  // namespace platform
