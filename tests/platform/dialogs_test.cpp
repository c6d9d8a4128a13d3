/*
 * Exercises the dialogs that are drawn inside the game's window, feeding them scripted events. A
 * blocking prompt takes what was put in `window.events` before the call, while an asynchronous one
 * gets its input over ordinary frames and hands its answer to the `Asker`. A close event ends a
 * blocking dialog, and the tests rely on that to get out of one.
 */
#include <gmock/gmock.h>

#include "support/rig.h"

namespace platform {
namespace {

/// The middles of a one-line prompt's buttons in a window of 960 x 540.
constexpr Vec2 ok_button{543, 312};
// Both buttons lie 63 pixels from the window's middle, 480.
constexpr Vec2 cancel_button{417, 312};

class Asker final : public Instance {
public:
    std::vector<std::string> answers;
    bool game_ended = false;

    void on_prompt_answer(std::string_view answer) override { answers.emplace_back(answer); }
    void on_game_end() override { game_ended = true; }
};

class DialogsTest : public testing::Test, public support::RuntimeRig {
protected:
    DialogsTest() : RuntimeRig({.pixels = true, .window_dialogs = true}) {
        runtime.stage.define({.id = ObjectId{1}, .make = maker<Asker>()});
        asker = runtime.stage.create<Asker>(ObjectId{1});
        run();
    }

    Asker* asker;
};

TEST_F(DialogsTest, APromptIsAnsweredByKeysOrByPointer) {
    using enum PointerEvent::Action;
    // Each case starts from "a" with "bñ" typed after it. In the second, the Enter with its third
    // field set does not answer, and Backspace removes "ñ" whole, though it is two bytes. In the
    // last, a release without a press on the button does not count. Cancelling gives back the "a"
    // that the prompt began with.
    const std::pair<std::vector<Event>, const char*> cases[] = {
        {{KeyEvent{Key::enter, true}}, "abñ"},
        {{KeyEvent{Key::enter, true, true}, KeyEvent{Key::backspace, true},
          KeyEvent{Key::enter, true}},
         "ab"},
        {{KeyEvent{Key::escape, true}}, "a"},
        {{PointerEvent{press, ok_button, 3}, PointerEvent{release, ok_button, 3}}, "abñ"},
        {{PointerEvent{release, ok_button}, PointerEvent{press, cancel_button},
          PointerEvent{release, cancel_button}},
         "a"},
    };
    for (const auto& [events, answer] : cases) {
        window.events = {TextEvent{"bñ"}};
        window.events.insert(window.events.end(), events.begin(), events.end());
        // Ends the prompt if none of the events before it did, so that a failing case does not
        // wait for more input.
        window.events.emplace_back(CloseEvent{});
        EXPECT_EQ(runtime.dialogs.prompt("Name", "a"), answer);
    }
}

TEST_F(DialogsTest, AMaskedPromptLooksTheSameWhateverIsTyped) {
    const auto picture_of = [](const std::string& secret, Echo echo) {
        RuntimeRig rig({.pixels = true, .window_dialogs = true});
        rig.on_step = [&] {
            rig.window.events = {TextEvent{secret}, CloseEvent{}};
            rig.runtime.dialogs.prompt("Password", "", echo);
        };
        rig.run();
        return rig.screenshot();
    };
    // Both words have six letters, since their length may show.
    EXPECT_TRUE(picture_of("hunter", Echo::masked) == picture_of("wizard", Echo::masked));
    // Proves that typed text reaches the picture at all; without this the equality above could
    // hold for an empty box.
    EXPECT_FALSE(picture_of("hunter", Echo::shown) == picture_of("wizard", Echo::shown));
}

TEST_F(DialogsTest, TheGameGoesOnUnderAnAsynchronousPromptWithoutItsInput) {
    int steps = 0;
    on_step = [&] { ++steps; };
    press(Key::w);
    run();
    runtime.dialogs.prompt_async(asker->id(), "Message");
    type("hi");
    EXPECT_EQ(steps, 5);
    // W went down before the prompt opened and was not let go, yet the game no longer sees it
    // held.
    EXPECT_FALSE(runtime.input.held(Key::w));
    EXPECT_EQ(runtime.input.typed_text, "");
    save_picture("prompt");

    tap(Key::enter);
    EXPECT_THAT(asker->answers, testing::ElementsAre("hi"));
    // The Enter that answered belongs to the prompt, even though the prompt is gone by now.
    EXPECT_FALSE(runtime.input.released(Key::enter));
}

TEST_F(DialogsTest, ClosingTheWindowUnderABoxEndsTheGameProperly) {
    on_step = [&] {
        window.events = {CloseEvent{}};
        // The unbroken run of 400 letters gives the box no space to wrap at. The call must not
        // return once the window is closed: the step is abandoned, but the game still gets its end
        // event and no fatal error is recorded.
        runtime.dialogs.error("A long fault in #1: " + std::string(400, 'x') + " and more.");
        ADD_FAILURE() << "the event went on";
    };
    EXPECT_EQ(runtime.frame(), RunState::ended);
    EXPECT_TRUE(asker->game_ended);
    EXPECT_EQ(runtime.fatal_error(), std::nullopt);
    save_picture("error_box");
}

}  // namespace
}  // namespace platform
