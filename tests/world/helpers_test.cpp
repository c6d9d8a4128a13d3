/*
 * Tests small arithmetic helpers by direct calls and two drawing helpers on a rig with pixels,
 * whose canvas is read back inside the draw callback.
 */
#include "world/helpers.h"

#include <gmock/gmock.h>

#include "support/rig.h"
#include "world/drawing.h"

namespace world {
namespace {

using base::Rect;
using platform::Canvas;

TEST(Helpers, ApproachNeverOvershoots) {
    EXPECT_EQ(approach(0.98, 1, 0.05), 1);
    EXPECT_EQ(approach(1, 1, 0.05), 1);
    EXPECT_EQ(approach(5, 2, 10), 2);
    EXPECT_EQ(approach(5, 2, 1), 4);
}

TEST(Helpers, AnAnimationHitsEachFrameOnceALoop) {
    platform::Instance runner;
    runner.image_speed = 0.4;
    int hits = 0;
    // At 0.4 frames a step, 15 steps make one loop of 6 frames; 100 loops with two watched frames
    // give 200 hits.
    for (int step = 0; step < 15 * 100; ++step) {
        hits += animation_hit_frame(runner, 1) + animation_hit_frame(runner, 4);
        runner.image_index = base::wrap(runner.image_index + runner.image_speed, 6);
    }
    EXPECT_EQ(hits, 200);
}

TEST(Drawing, APanelFillsItsAreaAndAShadowItsEllipse) {
    constexpr platform::SpriteId block{1};
    platform::Assets assets = support::bare_assets();
    support::add_block(assets, block, {96, 96});
    support::RuntimeRig rig({.pixels = true}, std::move(assets));
    constexpr Rect area{16, 16, 624, 364};
    bool drawn = false;
    rig.on_draw = [&](Canvas& canvas) {
        canvas.pen = {.colour = base::red, .alpha = 0.3};
        draw_panel(rig.runtime, block, 0, area, 32);
        // Each pair straddles an outer edge (15/16, 623/624) or a seam 32 px further in (47/48,
        // 591/592), so a gap or an overshoot shows.
        for (const double x : {15, 16, 47, 48, 591, 592, 623, 624}) {
            for (const double y : {15, 16, 47, 48, 331, 332, 363, 364}) {
                EXPECT_EQ(canvas.read_pixel({x, y}) == base::white, area.contains({x, y}))
                    << x << ", " << y;
            }
        }

        // Drawn over the white panel, so that black marks the ellipse: from (200, 200) its edge
        // lies 30 to 34 px to the left and 6 to 9 px below.
        draw_shadow(rig.runtime, {200, 104}, 1, block, -32);
        EXPECT_EQ(canvas.read_pixel({170, 200}), base::black);
        EXPECT_EQ(canvas.read_pixel({166, 200}), base::white);
        EXPECT_EQ(canvas.read_pixel({200, 206}), base::black);
        EXPECT_EQ(canvas.read_pixel({200, 209}), base::white);
        EXPECT_EQ(canvas.pen.colour, base::red);
        EXPECT_EQ(canvas.pen.alpha, 0.3);
        drawn = true;
    };
    rig.run();
    EXPECT_TRUE(drawn);
}

}  // namespace
}  // namespace world
