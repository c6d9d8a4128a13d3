#pragma once

#include <optional>

#include "platform/canvas.h"
#include "platform/input.h"

namespace platform {

/// An on-screen stick. A finger that comes down on it holds it until it lifts, however far it
/// strays, so two sticks work side by side. Between calls of `advance` it keeps its readings.
class Stick {
public:
    struct Setup {
        /// On the overlay.
        Vec2 centre;
        double radius = 50;
        double art_scale = 1;
        SpriteId base = SpriteId::none;
        SpriteId knob = SpriteId::none;
    };

    /// May be called again, to move it or change its art: a finger that holds it keeps it.
    void set_up(const Setup& setup) { setup_ = setup; }
    void advance(const Input& input);
    void draw(Canvas& canvas) const;

    bool held() const { return pointer_.has_value(); }
    /// As a fraction of the full reach.
    Vec2 deflection() const { return deflection_; }
    /// Of the last deflection; it stays when the stick is let go.
    double direction() const { return direction_; }

private:
    Setup setup_;
    std::optional<int> pointer_;
    Vec2 deflection_;
    double direction_ = 0;
};

}  // namespace platform
