/*
 * Checks which elements the pointer reaches, in which order their events are queued, and how
 * scroll boxes move. A test sets the pointer, button or wheel on the rig, runs frames, and then
 * takes the queued events as text, where "!" marks the end of a hover or press. Each event is
 * first offered to the registered filter, which may refuse it or change the element table in the
 * middle of the walk. Taking the events empties the queue, so some tests do it only to discard
 * earlier ones. The scroll tests mostly share ListRig, whose round sizes make the expected offsets
 * easy to work out.
 */
#include "window_rig.h"

namespace layout {
namespace {

using enum Property;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Pointer, ReachesParentsBeforeChildrenEdgesIncluded) {
    WindowRig rig;
    rig.load(
        "<canvas name[panel] property[height=200]><button name[ok] "
        "property[width=50,height=50]/></canvas>");
    // The button covers 0 to 50 both ways, so this hits its far corner, which still counts as
    // inside.
    rig.click({50, 50});
    EXPECT_THAT(rig.take_events(),
                ElementsAre("panel mouse-hover", "panel mouse-press", "ok mouse-hover",
                            "ok mouse-press", "panel !mouse-press", "ok !mouse-press"));
    // No new hover is raised, as the pointer has not left, and holding the button for three frames
    // gives one press only. At x = 51 the pointer is just outside the button, so the release
    // reaches only the panel, while the button reports the end of its hover.
    rig.press_button();
    rig.run(3);
    rig.point_at({51, 50});
    rig.release_button();
    rig.run(3);
    EXPECT_THAT(rig.take_events(), ElementsAre("panel mouse-press", "ok mouse-press",
                                               "panel !mouse-press", "ok !mouse-hover"));
}

TEST(Pointer, StillHoversWhereEventsAreDisabledOrFiltered) {
    WindowRig rig;
    rig.load("<canvas name[panel] hover[s] property[disable-events=1]><canvas name[ok]/></canvas>",
             "s:{}");
    // Returning false drops an event. The release is an event name of its own and still passes.
    rig.engine.events.wle_register_handler(
        [](ElementId, EventName event) { return event != EventName::mouse_press; });
    rig.click({50, 50});
    EXPECT_THAT(rig.take_events(), ElementsAre("ok mouse-hover", "ok !mouse-press"));
    // Disabling events silences the panel but not its look: the hover style is performed all the
    // same, and its child still gets events.
    EXPECT_EQ(rig["panel"].last_perform(), State::on_hover);
}

TEST(Pointer, LetsAFilterChangeTheTableAsItLikes) {
    // A window that the filter loads may take a number that it gave back, but it is not part of
    // this one: it gets none of its events, nor its area.
    ElementId other = ElementId::none;
    const auto load_other = [&other](WindowRig& rig) {
        other = rig.engine.wle_load("<layout><canvas name[other]/></layout>");
    };
    // What the filter does when the row in the scroll box is first hovered.
    const std::pair<const char*, std::function<void(WindowRig&)>> changes[] = {
        {"replaces the root's children",
         [](WindowRig& rig) {
             rig.engine.wle_replace_children(rig.root, rig.root, "<canvas name[new]/>");
         }},
        {"destroys the root's children",
         [](WindowRig& rig) { rig.engine.wle_destroy(rig.root, true); }},
        {"destroys the root", [](WindowRig& rig) { rig.engine.wle_destroy(rig.root); }},
        {"destroys the box", [](WindowRig& rig) { rig.engine.wle_destroy(rig.id("box")); }},
        {"gives a sibling's number to a new window",
         [&](WindowRig& rig) {
             // Destroying an element gives its number back, so the window loaded next may receive
             // it while the walk is still under way.
             rig.engine.wle_destroy(rig.id("sibling"));
             load_other(rig);
         }},
        {"gives the row's number to a new window",
         [&](WindowRig& rig) {
             rig.engine.wle_destroy(rig.id("row"));
             load_other(rig);
         }},
        {"gives the root's number to a new window",
         [&](WindowRig& rig) {
             // The rig's root is cleared as well. Otherwise the following frames would step
             // whichever window has taken over the number.
             rig.engine.wle_destroy(std::exchange(rig.root, ElementId::none));
             load_other(rig);
         }},
    };
    for (const auto& [what, change] : changes) {
        other = ElementId::none;
        WindowRig rig;
        // Differs from the 960 by 540 a window is loaded with, so the last check can tell whether
        // the other window was laid out in this area by mistake.
        rig.area = {0, 0, 480, 270};
        rig.load(
            "<scrollbox name[box] property[width=300,height=200]><canvas name[row] "
            "property[height=100]/></scrollbox><canvas name[sibling] property[height=50]/>"
            "<textbox name[text]/><label name[label]>a</label>");
        // Looked up once, because the name may no longer exist after the change.
        const ElementId row = rig.id("row");
        bool changed = false;
        rig.engine.events.wle_register_handler([&](ElementId element, EventName) {
            if (element == row && !changed) {
                // Set before the change runs, so that a filter call from within it cannot start
                // the change again.
                changed = true;
                change(rig);
            }
            return true;
        });
        rig.point_at({10, 10});
        // The first frame meets the change in the middle of its walk, and the later ones walk the
        // table that results from it.
        rig.run(3);
        EXPECT_TRUE(changed) << what;
        for (const std::string& event : rig.take_events()) {
            EXPECT_THAT(event, testing::Not(testing::StartsWith("other"))) << what;
        }
        if (other != ElementId::none) {
            EXPECT_EQ(rig.engine.elements[other].box(), (Rect{0, 0, 960, 540})) << what;
        }
    }
}

TEST(Pointer, LetsAFilterSilenceOrFreeTheEventsThatItHasNotSeenYet) {
    // What the filter sets in the inner canvas when it is offered the outer one's hover.
    const std::pair<bool, std::vector<std::string>> settings[] = {
        {true, {"panel mouse-hover"}},
        {false, {"panel mouse-hover", "ok mouse-hover"}},
    };
    for (const auto& [disable, events] : settings) {
        WindowRig rig;
        // The canvas starts with the opposite of what the filter will set, so the expected events
        // appear only if its flag is read after the panel's event has been offered.
        rig.load(std::string("<canvas name[panel]><canvas name[ok] property[disable-events=") +
                 (disable ? "0" : "1") + "]/></canvas>");
        const ElementId panel = rig.id("panel");
        rig.engine.events.wle_register_handler([&](ElementId element, EventName) {
            if (element == panel) rig["ok"][disable_events] = disable;
            return true;
        });
        rig.point_at({10, 10});
        rig.run();
        EXPECT_THAT(rig.take_events(), testing::ElementsAreArray(events)) << disable;
    }
}

TEST(Pointer, QueuesInTheOrderOfRaisingAlsoWhatAFilterRaises) {
    // What the filter does when it is offered the panel's event, and what that adds.
    const std::tuple<const char*, std::function<void(WindowRig&, ElementId)>, const char*>
        raisings[] = {
            {"raises an event",
             [](WindowRig& rig, ElementId) {
                 rig.engine.events.wle_register_event(rig.id("after"), EventName::submit);
             },
             "after submit"},
            {"steps another window",
             [](WindowRig& rig, ElementId other) {
                 // Its one element lies under the pointer as well.
                 rig.engine.wle_step(other, {10, 10});
             },
             "another mouse-hover"},
        };
    for (const auto& [what, raise, added] : raisings) {
        WindowRig rig;
        rig.load("<canvas name[panel]><canvas name[ok]/></canvas><canvas name[after]/>");
        const ElementId other = rig.engine.wle_load("<layout><canvas name[another]/></layout>");
        const ElementId panel = rig.id("panel");
        bool raised = false;
        rig.engine.events.wle_register_handler([&](ElementId element, EventName) {
            // The flag flips before raise() is called, since raising can lead back into this
            // filter.
            if (element == panel && !std::exchange(raised, true)) raise(rig, other);
            return true;
        });
        rig.point_at({10, 10});
        rig.run();
        // What the filter adds comes third, although it is raised while the panel's event is still
        // being offered: the walk's own events keep their places ahead of it.
        EXPECT_THAT(rig.take_events(), ElementsAre("panel mouse-hover", "ok mouse-hover", added))
            << what;
    }
}

TEST(Pointer, LetsAFilterPutAnotherInItsPlace) {
    WindowRig rig;
    rig.load("<canvas name[panel]/>");
    // Long enough to live on the heap, where a filter destroyed while it runs would leave it.
    const std::string refused(64, 'x');
    std::vector<std::string> seen;
    // Holds its own copy of the text, so the line after the replacement reads memory that belongs
    // to the running filter.
    rig.engine.events.wle_register_handler([&rig, &seen, refused](ElementId, EventName name) {
        // Takes effect from the next event on, while the current call must be able to finish.
        rig.engine.events.wle_register_handler({});
        seen.push_back(refused + std::string(to_text(name)));
        return false;
    });
    rig.point_at({10, 10});
    rig.run();
    // The container's hover met the first filter, and the panel's the empty one in its place.
    EXPECT_THAT(seen, ElementsAre(refused + "mouse-hover"));
    EXPECT_THAT(rig.take_events(), ElementsAre("panel mouse-hover"));
}

TEST(Pointer, MeetsWhatTheFrameBeforeDrewAfterAChangeThatFollowedItsTick) {
    WindowRig rig({.pixels = true});
    rig.load("<multielement><label name[a]>a</label><canvas name[b] style[red]/></multielement>",
             "red:{width:50;height:50;background:255;}");
    rig.run();
    // As a handler of the drained events, or a later step of the frame, changes the window.
    const std::function<void()> tick = rig.on_step;
    bool changed = false;
    // Lets the real tick run first, then changes the window once, so the frame is drawn with
    // positions that are already out of date.
    rig.on_step = [&] {
        tick();
        if (std::exchange(changed, true)) return;
        rig["a"].text = "a much longer text than before";
        rig["a"][content_changed] = 1;
        // The root is marked too, so that the next tick looks for changed content at all.
        rig.engine.elements.wle_set(rig.root, content_changed, 1);
    };
    rig.run();
    const base::Rect drawn = support::inked(rig.screenshot());
    // An empty rectangle would make the click below meaningless, so the test stops here.
    ASSERT_GT(drawn.width(), 0);
    rig.take_events();
    // The longer text will push b to the right in this frame's layout. The press still has to
    // reach b where it was last drawn.
    rig.click(drawn.centre());
    EXPECT_THAT(rig.take_events(), Contains("b mouse-press"));
}

// The window's area moves with the view, and the tree may change before the tick, from a message,
// say, in the same frame.
TEST(Pointer, MeetsWhatWasDrawnWhenTheAreaMoves) {
    // Runs once with the move alone and once with a changed text as well.
    for (const bool changed : {false, true}) {
        WindowRig rig;
        rig.load("<canvas name[b] style[box]/><label name[a]>a</label>",
                 "box:{width:50;height:50;}");
        rig.run();
        const base::Rect drawn = rig["b"].box();
        if (changed) {
            rig["a"].text = "a much longer text than before";
            rig["a"][content_changed] = 1;
            rig.engine.elements.wle_set(rig.root, content_changed, 1);
        }
        rig.area = rig.area.moved({20, 0});
        rig.take_events();
        // Box b was drawn from 0 to 50 and moves to 20 to 70, so x = 2 hits it only at its drawn
        // place. The check after the events confirms that the box did move.
        rig.click({drawn.left + 2, drawn.centre().y});
        EXPECT_THAT(rig.take_events(), Contains("b mouse-press")) << changed;
        EXPECT_EQ(rig["b"].box(), drawn.moved({20, 0})) << changed;
    }
}

/// A view of 300 x 200 at (0, 100), over rows 100 high that are named by their numbers.
struct ListRig : WindowRig {
    // Content is rows * 100 high, so the greatest offset is rows * 100 - 200, or 0 if everything
    // fits. Each row's background-1 is its own number, which makes neighbouring rows differ in
    // colour.
    explicit ListRig(int rows, const support::RigSetup& setup = {}) : WindowRig(setup) {
        std::string tags = "<scrollbox name[list] property[width=300,height=200,margin-top=100]>";
        for (int row = 0; row < rows; ++row) {
            const std::string number = std::to_string(row);
            tags +=
                "<canvas name[" + number + "] style[row] property[background-1=" + number + "]/>";
        }
        load(tags + "</scrollbox>", "row:{height:100;background-alpha:1;}");
        run();
    }

    // A reference into the element, so tests can also set the offset by assignment.
    double& scrolled() { return (*this)["list"][scroll]; }
};

TEST(ScrollBox, ShowItsContentHoweverManyStandInARow) {
    // Forty boxes, each 24 wide, fill the 960 of the window exactly, so every one of them is on
    // screen to be sampled.
    constexpr int boxes = 40;
    WindowRig rig({.pixels = true});
    rig.load(
        "<multielement>" +
            repeated("<scrollbox property[width=24,height=100]><canvas style[red]/></scrollbox>",
                     boxes) +
            "</multielement>",
        "red:{height:200;background:255;}");
    rig.run();
    for (int box = 0; box < boxes; ++box) {
        EXPECT_EQ(rig.screenshot().at(box * 24 + 5, 5).colour(), base::red) << box;
    }
}

TEST(ScrollBox, ShowsAndStepsItsContentHoweverDeepTheBoxesNest) {
    const auto nested = [](int depth) {
        return repeated("<scrollbox style[box]>", depth) + "<canvas name[leaf] style[box,red]/>" +
               repeated("</scrollbox>", depth);
    };
    const std::string styles = "box:{width:100;height:100;} red:{background:255;}";
    WindowRig shown({.pixels = true});
    // Drawing is checked at a depth of 100, and the far deeper nesting below checks only the
    // pointer's walk.
    shown.load(nested(100), styles);
    shown.run();
    EXPECT_EQ(shown.screenshot().at(5, 5).colour(), base::red);

    // A walk that went down a level of the stack for each box would overflow it here.
    WindowRig deep;
    deep.load(nested(50'000), styles);
    deep.click({5, 5});
    // The unnamed boxes do not show up in the list, so only the leaf's events remain.
    EXPECT_THAT(deep.take_events(),
                ElementsAre("leaf mouse-hover", "leaf mouse-press", "leaf !mouse-press"));
}

TEST(ScrollBox, RaisesTheEventsOfItsContentBeforeThoseOfWhatFollowsIt) {
    WindowRig rig;
    rig.load(
        "<canvas property[overlapping=1]><scrollbox name[outer] style[box]><scrollbox "
        "name[inner] style[box]><canvas name[leaf] style[box]/></scrollbox></scrollbox><canvas "
        "name[after] style[box]/></canvas>",
        "box:{width:100;height:100;}");
    // All four elements lie under this point. The order must go down through both boxes to the
    // leaf before it reaches the canvas that follows them.
    rig.point_at({5, 5});
    rig.run();
    EXPECT_THAT(rig.take_events(), ElementsAre("outer mouse-hover", "inner mouse-hover",
                                               "leaf mouse-hover", "after mouse-hover"));
}

TEST(ScrollBox, SizesItsThumbByItsContent) {
    // The thumb is 200 * 200 / content: 40 for a content of 1000. For 5000 that would be 8, but it
    // never goes below 16 here, and for a single row it stops at the full 200.
    for (const auto& [rows, thumb] : {std::pair{10, 40}, {50, 16}, {1, 200}}) {
        EXPECT_EQ(ListRig(rows)["list"][scrollbar_height], thumb);
    }
}

TEST(ScrollBox, GlidesAfterATurnOfTheWheelOverIt) {
    ListRig rig(10);
    const auto turn = [&](int notches) {
        rig.turn_wheel(notches);
        rig.run(80);
        return rig.scrolled();
    };
    // The pointer is not over the list yet, so the wheel has no effect.
    EXPECT_EQ(turn(-1), 0);
    rig.point_at({50, 150});
    // Turning up at the top moves nothing and must not store momentum either, or the next turn
    // would start with it.
    EXPECT_EQ(turn(1), 0);
    EXPECT_EQ(rig["list"][momentum], 0);
    // Eighty frames let the glide nearly die out; the tolerance covers the little that is left.
    EXPECT_NEAR(turn(-1), 240, 0.2);
}

TEST(ScrollBox, FollowsItsBarByHalves) {
    // The pointer is halfway down the view, which stands for half of the greatest offset: 800 / 2
    // = 400 for ten rows. Two rows just fit, so their target is 0.
    for (const auto& [rows, target] : {std::pair{10, 400.0}, {2, 0}}) {
        ListRig rig(rows);
        rig.point_at({295, 200});
        rig.press_button();
        // This frame only takes hold of the bar; the movement starts with the next one.
        rig.run();
        // Each frame covers half of the remaining way: 200, 300, 350. The shares are exact in
        // binary, so the comparison may be exact too.
        for (const double share : {0.5, 0.75, 0.875}) {
            rig.run();
            EXPECT_EQ(rig.scrolled(), target * share);
        }
        rig.release_button();
        rig.run();
        EXPECT_FALSE(rig["list"].is(drag_scroll));
    }
}

TEST(ScrollBox, FollowsADragAndGlidesOnWithItsContentDeaf) {
    ListRig rig(10);
    const auto move_to = [&](double y) {
        rig.point_at({50, y});
        rig.run();
        return rig.scrolled();
    };
    rig.point_at({50, 250});
    rig.press_button();
    rig.run();
    // Four pixels from the press is still too little to count as a drag, however many frames it
    // lasts.
    EXPECT_EQ(move_to(246), 0);
    EXPECT_EQ(move_to(246), 0);
    // Ten pixels away the drag begins. The events up to here are discarded, as only those during
    // the drag matter.
    move_to(240);
    rig.take_events();
    // The offset counts from the point of the press: 250 - 220 = 30.
    EXPECT_EQ(move_to(220), 30);
    rig.point_at({50, 210});
    rig.release_button();
    rig.run(3);
    // At the release the drag stands at 250 - 210 = 40. The last step of 10 goes on as a glide,
    // first by 10 and then by 9. The rows get no events, not even the release.
    EXPECT_DOUBLE_EQ(rig.scrolled(), 40 + 10 + 9);
    EXPECT_THAT(rig.take_events(), ElementsAre("list !mouse-press"));
}

TEST(ScrollBox, PassesPressesToTheVisibleContentOnly) {
    ListRig rig(50);
    rig.scrolled() = 2950;
    // A row lies here by its position, (90 - 100 + 2950) / 100 giving row 29, but the point is
    // above the view and the row must not react.
    rig.click({50, 90});
    EXPECT_THAT(rig.take_events(), IsEmpty());
    // 170 - 100 + 2950 = 3020, which falls in row 30.
    rig.click({50, 170});
    EXPECT_THAT(rig.take_events(), Contains("30 mouse-press"));

    // A list too short to scroll must pass presses on to its rows as well.
    ListRig fitting(1);
    fitting.click({50, 170});
    EXPECT_THAT(fitting.take_events(), Contains("0 mouse-press"));
}

TEST(ScrollBox, MeasuresLabelsPutStraightIntoIt) {
    ListRig rig(10);
    rig.engine.wle_replace_children(rig.root, rig.id("list"), "<label name[a]>text</label>");
    rig.run();
    // The label has no written height, so a height above 0 can only come from measuring its text.
    EXPECT_GT(rig["a"].box().height(), 0);
}

TEST(ScrollBox, ShowsTheLastOfFiveThousandRowsAlsoAfterALostSurface) {
    ListRig rig(5000, {.pixels = true});
    rig["4999"].apply(
        {{background_1, 255}, {background_2, 255}, {background_3, 255}, {background_4, 255}});
    // Far past the end, so the next frame has to bring it back to 5000 * 100 - 200 = 499,800.
    rig.scrolled() = 1e9;
    rig.run();
    EXPECT_EQ(rig.scrolled(), 499'800);
    EXPECT_EQ(rig.screenshot().at(150, 200).colour(), base::red);
    // The last row fills the lower half of the view, from 200 to 300, so its first line is red and
    // the line above belongs to row 4998.
    EXPECT_NE(rig.screenshot().at(150, 199).colour(), base::red);
    // Whatever was drawn into surfaces is gone now, and the next frame has to draw it anew without
    // any change in the list.
    rig.runtime.canvas.lose_surfaces();
    rig.run();
    EXPECT_EQ(rig.screenshot().at(150, 299).colour(), base::red);
    // The view ends at 300, so the red must not run past it.
    EXPECT_NE(rig.screenshot().at(150, 300).colour(), base::red);
}

}  // namespace
}  // namespace layout
