/*
 * Checks the easing curves by themselves, then runs tweens in a window and looks at elements and
 * events after exact numbers of frames. Most tests load styles for states such as open and close,
 * start a tween by showing, closing or performing a state, and let frames pass until "!tween"
 * reports its end. The frame counts follow from the speed: half a second takes 31 frames, and that
 * is also the length when a style names no speed.
 */
#include "layout/easing.h"
#include "window_rig.h"

namespace layout {
namespace {

using enum Property;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* styles =
    "box:{width:100;height:100;}"
    "open:{height:200;alpha:0;color:200;border-color:9;tween-type:0;tween-speed:1;}"
    "close:{height:0;}"
    "shake:{x-offset:0.01;tween-type:shake;tween-speed:1;}";
// The labels are stacked, so "b" starts where "a" ends and moves when "a" grows. Only "a" has
// styles for the states, so only "a" sends events.
constexpr const char* two_boxes =
    "<label name[a] style[box] open[open] close[close] error[shake]/><label name[b] style[box]/>";

TEST(Easing, FollowsItsCurves) {
    EXPECT_NEAR(eased(Easing::ease, 0), 0.000133854256581698, 2e-7);
    EXPECT_NEAR(eased(Easing::ease, 0.5), 0.80273453363994, 2e-7);
    // Close to its end the curve gives exactly 1, so that a tween can reach its target without a
    // remainder.
    EXPECT_EQ(eased(Easing::ease, 0.9998), 1);
    EXPECT_NEAR(eased(Easing::sine, 1.0 / 3), 0.5, 1e-12);
    EXPECT_NEAR(eased(Easing::shake, 0.049), 4.75, 0.01);
}

TEST(Tweens, LastTheirSpeedInSeconds) {
    WindowRig rig;
    rig.load(two_boxes, styles);
    for (const auto& [seconds, steps] : {std::pair{0.3, 18}, {0.5, 31}, {0, 1}, {-2, 1}}) {
        // The speed is set once the tween has been started, but before its first frame. Running
        // one frame less than expected and then one more pins down the exact frame of the event;
        // speeds of 0 and below end in the first.
        rig.engine.elements.wle_set(rig.engine.tweens.wle_tween(rig.id("a")), tween_speed, seconds);
        rig.run(steps - 1);
        EXPECT_THAT(rig.take_events(), IsEmpty()) << seconds;
        rig.run();
        EXPECT_THAT(rig.take_events(), ElementsAre("a !tween")) << seconds;
    }
}

TEST(Tweens, EaseTheLookAndCarrySiblingsAlong) {
    WindowRig rig;
    rig.load(two_boxes, styles);
    rig.engine.tweens.wle_show(rig.root);
    rig.run(31);
    // Frame 31 is the middle of a tween of one second: the height is halfway from 100 to 200,
    // alpha from 1 to 0 and the colour from 0 to 200. The border colour does not blend; it stays 0
    // and takes its 9 at the end.
    EXPECT_NEAR(rig["a"][y2], 150, 1e-9);
    EXPECT_NEAR(rig["b"][y1], 150, 1e-9);
    EXPECT_NEAR(rig["a"][alpha], 0.5, 1e-9);
    EXPECT_EQ(rig["a"][color], 100);
    EXPECT_EQ(rig["a"][border_color], 0);

    rig.run(31);
    EXPECT_EQ(rig["b"][y1], 200);
    EXPECT_EQ(rig["a"][border_color], 9);
    // The element is already open, so showing it again starts nothing.
    rig.engine.tweens.wle_show(rig.root);
    EXPECT_FALSE(rig["a"].is_tweening());
}

TEST(Tweens, InterruptedGoOnFromTheirLookButNotTheirPlace) {
    WindowRig rig;
    rig.load(two_boxes, styles);
    rig.engine.tweens.wle_show(rig.root);
    rig.run(31);
    // Closing begins from the height in the layout, 100, and not from the 150 just reached. Its
    // style sets only the height, so alpha stays at the 0.5 where the opening was cut off, and the
    // opening sends no event of its own.
    rig.engine.tweens.wle_close(rig.root);
    rig.run(2);
    EXPECT_LT(rig["a"][y2], 100);
    rig.run(60);
    EXPECT_THAT(rig.take_events(), ElementsAre("a !tween"));
    EXPECT_NEAR(rig["a"][alpha], 0.5, 1e-9);
    EXPECT_EQ(rig["a"][border_color], 0);
    EXPECT_EQ(rig["a"].last_perform(), State::on_close);
}

TEST(Tweens, ShakeOnlyAnIdleElementAndLeaveNoTrace) {
    WindowRig rig;
    rig.load(two_boxes, styles);
    const auto shake = [&] {
        rig.engine.tweens.wle_perform(rig.root, State::on_error, Reach::subtree);
    };
    for (int round = 0; round < 2; ++round) {
        shake();
        rig.run(4);
        // The offset of 0.01 is a share of the room's width, 9.6 of 960, and the curve multiplies
        // it by 4.75 at this point.
        EXPECT_NEAR(rig["a"][x1], 9.6 * 4.75, 1e-6);
        // A second shake during the first is ignored: the end comes after 4 + 57 = 61 frames,
        // counted from the first. No state is recorded, which lets the next round shake again.
        shake();
        rig.run(57);
        EXPECT_THAT(rig.take_events(), ElementsAre("a !tween"));
        EXPECT_EQ(rig["a"][x1], 0);
        EXPECT_EQ(rig["a"].last_perform(), State::none);
    }
}

TEST(Tweens, KeepWhatChangedWhileTheyRan) {
    WindowRig rig;
    rig.load(
        "<label name[a] open[s]>x</label><scrollbox name[list] open[s]><arrow "
        "property[height=900]/></scrollbox>",
        "s:{}");
    rig.engine.tweens.wle_show(rig.root);
    rig.run(5);
    rig["a"].text = "a longer text";
    rig["list"][scroll] = 120;
    rig.run(30);
    EXPECT_EQ(rig["a"].box().size(),
              rig.runtime.fonts.measure(platform::FontId::none, "a longer text"));
    EXPECT_EQ(rig["list"][scroll], 120);
}

TEST(Tweens, WaitBelowAnElementOutsideTheRoom) {
    WindowRig rig;
    // An offset of 1 moves the canvas a whole room's width aside. Its own tween ends, but the
    // label inside has not begun after 40 frames, more than a tween needs.
    rig.load("<canvas name[a] property[x-offset=1] open[s]><label name[b] open[s]/></canvas>",
             "s:{}");
    rig.engine.tweens.wle_show(rig.root);
    rig.run(40);
    EXPECT_THAT(rig.take_events(), ElementsAre("a !tween"));
    EXPECT_EQ(rig["b"][tween_proc], 0);
}

TEST(Tweens, AreRunOnlyByTheEngineWhateverADocumentStores) {
    WindowRig rig;
    rig.load("<label name[a] style[stored] open[stored] close[stored]/>",
             "stored:{tween:1;tween_proc:5;tween-type:ease;}");
    rig.run();
    EXPECT_FALSE(rig["a"].is_tweening());
    // Each state must run its full 31 frames from the start, whatever progress its style stores,
    // and leave both counters at 0.
    for (const State state : {State::on_open, State::on_close}) {
        rig.engine.tweens.wle_perform(rig.root, state, Reach::subtree);
        rig.run(30);
        EXPECT_THAT(rig.take_events(), IsEmpty());
        rig.run();
        EXPECT_THAT(rig.take_events(), ElementsAre("a !tween"));
        EXPECT_FALSE(rig["a"].is_tweening());
        EXPECT_EQ(rig["a"][tween], 0);
        EXPECT_EQ(rig["a"][tween_proc], 0);
    }
}

TEST(Tweens, RunTowardAStateThatACopyKeepsOnceItsOriginalIsGone) {
    WindowRig rig;
    rig.load("<label name[copy]/><label name[original] hover[s]/>", "s:{alpha:0;}");
    const ElementId copy = rig.id("copy");
    const ElementId original = rig.id("original");
    rig.engine.elements.wle_copy(copy, original);
    rig.engine.wle_destroy(original);
    rig.engine.tweens.wle_perform(copy, State::on_hover, Reach::element);
    rig.run(31);
    EXPECT_EQ(rig.engine.elements[copy][alpha], 0);
}

TEST(Tweens, OfAnUnknownTypeEndInTheErrorBox) {
    WindowRig rig;
    rig.load("<label open[s]/>", "s:{tween-type:1.5;}");
    rig.engine.tweens.wle_show(rig.root);
    // Showing only starts the tween; the type is looked up in the step, so the step is what has to
    // be wrapped.
    EXPECT_EQ(rig.error_of([&] { rig.engine.wle_step(rig.root, {}); }), "Unknown tween type 1.50");
}

}  // namespace
}  // namespace layout
