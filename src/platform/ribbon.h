#pragma once

#include <array>

#include "platform/canvas.h"

namespace platform {

/// A trail through the last positions at which it was drawn, fading toward its tail.
class Ribbon {
public:
    static constexpr int max_length = 32;

    struct Style {
        /// In recorded positions.
        int length = 8;
        double width = 8;
        Colour colour = base::white;
        /// Narrows to a point at the tail.
        bool slim = false;
        double alpha = 1;
    };

    /// Records the position, then draws.
    void draw(Canvas& canvas, Vec2 head, const Style& style);

private:
    /// Newest first.
    std::array<Vec2, max_length> points_{};
    int count_ = 0;
};

}  // namespace platform
