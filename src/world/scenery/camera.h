// A camera sizes the picture for the build and glides after the player; the room's view keeps it
// in its middle.
#pragma once

#include "world/world.h"

namespace world {

class Camera : public Actor {
public:
    using Actor::Actor;

    /// How many pixels the view is jolted by, at most. It dies down by a tenth each frame.
    double shake = 0;

    void on_create() override;
    void on_step() override;

protected:
    void follow_player();

private:
    void size_display();

    Vec2 jolt_;
};

}  // namespace world
