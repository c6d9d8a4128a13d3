// How the player's figure moves. The keys stop it at an obstacle to the pixel; the stick runs it
// into one, and when the runtime has put it back it slides along.
#pragma once

#include "world/world.h"

namespace world {

class Walking {
public:
    Walking(World& world, platform::Instance& figure) : world_(world), figure_(figure) {}

    bool any_key_held() const;

    /// The speed is in pixels a frame.
    void step(double speed);
    void slide();

private:
    /// Walks along an axis, and gives the speed that is left for the next frame.
    double advance(Vec2 axis, double speed);
    /// Takes so many strides, or as many as are free.
    void creep(Vec2 stride, int strides);

    World& world_;
    platform::Instance& figure_;
    /// From the keys. It stays as it is while they are typing a chat line.
    Vec2 velocity_;
};

}  // namespace world
