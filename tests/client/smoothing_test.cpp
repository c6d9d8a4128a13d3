/*
 * Checks the smoothing of received positions against a clock set by hand. arrive resets track and
 * clock and hands over a first target; x_at sets the time, makes one update and returns the x
 * shown. Updates change the track, so in some modes the result depends on how many came before.
 */
#include "client/smoothing.h"

#include <gtest/gtest.h>

#include "support/fakes.h"

namespace client {
namespace {

struct Smooth : testing::Test {
    support::ManualClock clock;
    Smoothing smoothing{clock};
    Track track;

    /// From the origin, with a position expected every 200 ms.
    void arrive(int mode, const wire::Motion& target) {
        smoothing.orx_optimize_set_spc(mode);
        smoothing.orx_optimize_set_sendspeed(3);
        // Replaces the 3 above: five positions a second are one every 200 ms.
        smoothing.orx_optimize_set_sendspeed(5);
        track = {};
        clock.now = 0;
        smoothing.Xandor_updatecoords(track, target);
    }
    double x_at(int milliseconds) {
        // The clock counts in microseconds.
        clock.now = milliseconds * 1000;
        smoothing.Xandor_updateposition(track);
        return track.shown.x;
    }
};

TEST_F(Smooth, EachModeFollowsItsRule) {
    struct Case {
        int mode;
        double halfway;
        double overdue;
    };
    // Worked out by hand for a target 20 pixels to the right that moves on at 2 pixels a frame.
    constexpr Case cases[] = {
        {0, 10, 20},  {1, 7, 11.55}, {2, 20, 20},        {3, 7, 11.55},
        {4, 0, 0},    {5, 5, 22.5},  {6, 8, 33.6},       {7, 4.485, 13.794},
        {8, 5, 12.5}, {9, 8, 13.6},  {10, 2.18, 4.3382}, {11, 0, 0},
    };
    for (const auto& [mode, halfway, overdue] : cases) {
        arrive(mode, {20, 0, 2, 0});
        // Both readings use one track. In mode 1 an update covers 35 % of what is left: 0.35 * 20
        // = 7, then 7 + 0.35 * 13 = 11.55.
        EXPECT_NEAR(x_at(100), halfway, 1e-9) << mode;
        EXPECT_NEAR(x_at(400), overdue, 1e-9) << mode;
        EXPECT_EQ(track.shown.speed, 0);
    }
}

TEST_F(Smooth, ALongWayIsJumped) {
    arrive(4, {100, 0});
    EXPECT_EQ(x_at(1), 0);
    arrive(4, {101, 0});
    EXPECT_EQ(x_at(1), 101);
    // The limit depends on the mode: 64 is already a jump here, while mode 4 waits at 100.
    arrive(1, {64, 0});
    EXPECT_EQ(x_at(1), 64);
}

TEST_F(Smooth, ModeFiveWaitsWhenJustOverdueAndHurriesWhenFarOrTurning) {
    arrive(5, {20, 0});
    EXPECT_EQ(x_at(250), 0);
    arrive(5, {40, 0});
    EXPECT_NEAR(x_at(100), 14, 1e-9);
    arrive(5, {20, 0, 0, 180});
    EXPECT_NEAR(x_at(100), 6.5, 1e-9);
}

TEST_F(Smooth, ModeTenWalksUpToATargetThatHasStopped) {
    arrive(10, {0, 0, 4, 0});
    // The new target has no speed, so the walk keeps the earlier 4 a call, even with the clock
    // standing still, and stops at 10 instead of overshooting to 12.
    smoothing.Xandor_updatecoords(track, {10, 0, 0, 0});
    EXPECT_EQ(x_at(0), 4);
    EXPECT_EQ(x_at(0), 8);
    EXPECT_EQ(x_at(0), 10);
}

TEST_F(Smooth, ATrackThatFallsBehindSpeedsUp) {
    arrive(4, {10, 0, 4, 0});
    x_at(0);
    smoothing.Xandor_updatecoords(track, {20, 0, 4, 0});
    EXPECT_EQ(track.speedUp, 4);

    x_at(0);
    smoothing.Xandor_updatecoords(track, {24, 0, 4, 0});
    EXPECT_EQ(track.speedUp, 0) << "too far behind to catch up";
    EXPECT_EQ(track.start.x, 24);
}

}  // namespace
}  // namespace client
