/*
 * Feeds window events to a runtime and checks what its input reports, frame by frame. The helpers
 * queue presses, pointer moves and text in order, and a run takes them up, so a test queues first,
 * then runs, then reads the state. A later event can be held back for a later frame, which is why
 * several tests run more than once between checks. The last test stands apart and turns
 * command-line words into options or an exit code.
 */
#include <gmock/gmock.h>

#include "platform/stick.h"
#include "support/rig.h"

namespace platform {
namespace {

class InputTest : public testing::Test, public support::RuntimeRig {
protected:
    Input& input = runtime.input;
};

TEST_F(InputTest, AClickShorterThanAFrameIsPressedThenReleasedWhereItHappened) {
    point_at({10, 20});
    press_button();
    release_button();
    // Queued behind a release that waits for the second frame, this move waits in turn: the
    // pointer still reads (10, 20) as the button comes up, and (300, 300) in the third frame.
    point_at({300, 300});
    run();
    EXPECT_TRUE(input.pressed(Button::left) && input.held(Button::left));
    run();
    EXPECT_TRUE(input.released(Button::left) && !input.held(Button::left));
    EXPECT_EQ(input.room_pointer(), (Vec2{10, 20}));
    run();
    EXPECT_EQ(input.room_pointer(), (Vec2{300, 300}));
}

TEST_F(InputTest, TextAfterATabWaitsForTheNextFrame) {
    window.events = {TextEvent{"né"}, KeyEvent{Key::tab, true}, TextEvent{"x"}};
    // The tab falls in the second frame with x still waiting behind it. Once x has arrived the
    // text is "néx", so the two backspaces take x and then é, whose UTF-8 bytes must go together.
    run(2);
    EXPECT_TRUE(input.pressed(Key::tab));
    EXPECT_EQ(input.typed_text, "né");
    run();
    tap(Key::backspace);
    tap(Key::backspace);
    EXPECT_EQ(input.typed_text, "n");
}

TEST_F(InputTest, RepeatsThatOutpaceTheFramesDoNotDelayTheRelease) {
    press(Key::w);
    run();
    // Ten events pile up ahead of the release. If each took a frame, the key would seem held long
    // after it was let go.
    for (int repeat = 0; repeat < 5; ++repeat) {
        window.events.insert(window.events.end(), {KeyEvent{Key::w, true, true}, TextEvent{"w"}});
    }
    release(Key::w);
    run();
    EXPECT_TRUE(input.released(Key::w));
}

TEST_F(InputTest, ARepeatHoldsAClearedKeyAgainWithoutPressingIt) {
    press(Key::left_shift);
    run();
    EXPECT_TRUE(input.pressed(Key::shift));
    input.clear();
    EXPECT_FALSE(input.any_key_held());
    EXPECT_TRUE(input.physically_held(Key::shift));
    // The repeat restores the held state that clearing dropped, but makes no new press, so one
    // long stroke does not count twice.
    window.events.emplace_back(KeyEvent{Key::left_shift, true, true});
    run();
    EXPECT_TRUE(input.held(Key::shift) && !input.pressed(Key::shift));
}

TEST(Input, AnInjectedKeyTypesOnlyOnADesktop) {
    for (const auto& [type, typed] :
         {std::pair{PlatformType::desktop, "@"}, std::pair{PlatformType::touch, ""}}) {
        support::RuntimeRig rig({.options = {.platform_type = type}});
        Input& input = rig.runtime.input;
        input.inject_press(Key::left_shift);
        input.inject_press(Key::digit2);
        rig.run();
        EXPECT_EQ(input.typed_text, typed);
        EXPECT_EQ(input.last_key, Key::digit2);
        EXPECT_FALSE(input.physically_held(Key::digit2));
        input.inject_release(Key::digit2);
        rig.run();
        EXPECT_TRUE(input.released(Key::digit2));
    }
}

TEST_F(InputTest, AScreenKeyActsAsItsKeyAndHidesTheTouch) {
    input.add_screen_key({0, 0, 32, 32}, Key::r);
    point_at_overlay({10, 10});
    press_button();
    // The finger leaves the key's area before it lifts, yet the release still belongs to the key
    // on which the touch began.
    point_at_overlay({200, 200});
    release_button();
    run();
    EXPECT_TRUE(input.pressed(Key::r));
    EXPECT_FALSE(input.held(Button::left));
    run();
    EXPECT_TRUE(input.released(Key::r));
    EXPECT_FALSE(input.released(Button::left));
}

TEST_F(InputTest, TwoSticksFollowTheirOwnFingers) {
    Stick left;
    Stick right;
    left.set_up({.centre = {100, 400}});
    right.set_up({.centre = {800, 400}});
    on_step = [&] {
        left.advance(input);
        right.advance(input);
    };
    point_at_overlay({800, 390}, 0);
    press_button(0);
    point_at_overlay({125, 400}, 1);
    press_button(1);
    run();
    EXPECT_EQ(left.deflection(), (Vec2{0.5, 0}));

    // The first finger crosses to the left stick's centre but keeps steering the right one. Its
    // offset of -700 is capped at a deflection of -1, while 25 gave the left stick 0.5.
    point_at_overlay({100, 400}, 0);
    release_button(1);
    run();
    EXPECT_FALSE(left.held());
    EXPECT_EQ(left.deflection(), Vec2{});
    EXPECT_EQ(right.deflection(), (Vec2{-1, 0}));
    EXPECT_EQ(right.direction(), 180);
}

TEST(Options, AreReadFromTheCommandLine) {
    const auto parse = [](std::vector<const char*> words) {
        // The program's name comes first in a real argument list, so the words under test start at
        // index 1.
        words.insert(words.begin(), "tarnwick");
        return parse_options(static_cast<int>(words.size()), words.data());
    };
    const auto options =
        std::get<Options>(parse({"-update", "--touch", "--host", "example.org", "--port", "4000"}));
    EXPECT_EQ(options.first_parameter, "-update");
    EXPECT_TRUE(options.is_touch());
    EXPECT_EQ(options.host, "example.org");
    EXPECT_EQ(options.port, 4000);
    // A port must fit in 16 bits, so 70000 ends in a failing exit code, whereas asking for help
    // ends in 0.
    EXPECT_NE(std::get<int>(parse({"--port", "70000"})), 0);
    EXPECT_EQ(std::get<int>(parse({"--help"})), 0);
}

}  // namespace
}  // namespace platform
