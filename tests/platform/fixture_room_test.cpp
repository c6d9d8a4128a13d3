/*
 * Plays the fixture room through twice, once in a rig within the test and once as a separate
 * program on a desktop of its own, and then starts the program where it finds no display. The
 * program is followed by the lines it prints: each wait for a line also keeps the next input from
 * arriving too early.
 */
#include "fixture_room/fixture_room.h"

#include <csignal>

#include <gmock/gmock.h>

#include "support/desktop.h"
#include "support/rig.h"

namespace platform {
namespace {

using testing::HasSubstr;

TEST(FixtureRoom, RunsWithoutADisplay) {
    support::RuntimeRig rig({.pixels = true}, fixture_room::assets());
    fixture_room::define_objects(rig.runtime);
    rig.dialogs.answers = {"Ada"};
    // Long enough for "bounce" to be logged before the click brings "asking", as the expected
    // order demands.
    rig.run(40);
    rig.click(fixture_room::button);
    // A click here on the overlay gives the same "key 75" as tapping K does in the real window.
    rig.click_overlay({180, 460});
    EXPECT_THAT(rig.log.lines,
                testing::ElementsAre("ready", "bounce", "asking", "answer Ada", "key 75"));
    EXPECT_EQ(rig.screenshot().at(80, 460).colour(), fixture_room::button_colour);
    rig.save_picture("fixture_room");
}

TEST(FixtureRoom, RunsInARealWindow) {
    support::Desktop desktop;
    support::Process game({support::program("fixture_room")}, desktop.environment());
    ASSERT_TRUE(game.await_line("ready")) << game.output();
    desktop.find_window("Fixture");

    desktop.type("Hi #1");
    desktop.tap("Return");
    EXPECT_TRUE(game.await_line("typed Hi #1"));

    // Half as large again, with a bar of 100 pixels on either side.
    desktop.resize_window({1640, 810});
    // At 810 high the scale is 810 / 540 = 1.5, so the picture is 1440 wide and the left bar
    // shifts it by 100.
    const Vec2 button = fixture_room::button * 1.5 + Vec2{100, 0};
    desktop.click(button);
    ASSERT_TRUE(game.await_line("asking")) << game.output();
    desktop.type("Ada");
    desktop.tap("Return");
    EXPECT_TRUE(game.await_line("answer Ada"));
    // Button 4 is how X reports one notch of the wheel upwards.
    desktop.xdotool({"click", "4"});
    EXPECT_TRUE(game.await_line("wheel 1"));
    // Once a later frame has begun, the one without the dialog is on the screen.
    desktop.tap("k");
    EXPECT_TRUE(game.await_line("key 75"));
    const Image picture = desktop.screenshot();
    save_png(picture, support::picture_path("fixture_room_window"));
    EXPECT_EQ(picture.at(base::nearest(button.x), base::nearest(button.y)).colour(),
              fixture_room::button_colour);

    desktop.click(button);
    ASSERT_TRUE(game.await_line("asking"));
    // Sent while the prompt is open, so the blocking call has to give way and still let the game
    // end in order, with status 0.
    game.signal(SIGTERM);
    EXPECT_TRUE(game.await_line("game end"));
    EXPECT_EQ(game.wait(), 0) << game.output();
}

TEST(FixtureRoom, SaysSoWhenThereIsNoDisplay) {
    support::Process game({support::program("fixture_room")},
                          {"DISPLAY", "WAYLAND_DISPLAY=none", "SDL_VIDEODRIVER"});
    EXPECT_EQ(game.wait(), 1);
    EXPECT_THAT(game.output(), HasSubstr("there is no display"));
}

}  // namespace
}  // namespace platform
