/*
 * Plays the touch build by pressing points of its overlay with numbered fingers, and checks the
 * panels, sticks, prompts and messages that follow. Screen icons stand in for keys, the two sticks
 * follow a finger each, and chat lines are asked for through a dialog. Fingers stay down until
 * released, so a hold carries over into later frames and rooms. The last test shows that the
 * desktop build has none of this.
 */
#include <gmock/gmock.h>

#include "games/solo_game.h"

namespace world {
namespace {

using games::SoloGame;

// On the touch build's overlay of 612 by 376.
constexpr Vec2 close_mark{32, 32};
constexpr Vec2 chat_icon{452, 32};
constexpr Vec2 enter_icon{452, 96};
// The sticks stand 96 from the bottom and from their side: 612 - 96 = 516 and 376 - 96 = 280.
constexpr Vec2 walk_stick{96, 280};
constexpr Vec2 aim_stick{516, 280};

struct Touch : testing::Test, SoloGame {
    Touch() : SoloGame(games::touch()) { enter_arena(CharacterClass::wizard); }

    // Presses without letting go, so the finger still holds its stick when the test goes on.
    void hold(Vec2 point, int finger) {
        point_at_overlay(point, finger);
        press_button(finger);
        run();
    }
    bool sends_chat() {
        run(3);
        // Takes the sent messages away as it counts them, so a second call judges only what was
        // sent since.
        return std::ranges::count(line.take_sent(), wire::MSG_CHAT) > 0;
    }
};

TEST_F(Touch, EachIconSendsItsKey) {
    const std::pair<Vec2, base::Member<Panels, bool>> icons[] = {
        {{516, 32}, &Panels::open_stat},
        {{388, 32}, &Panels::open_high_score},
        {{580, 32}, &Panels::open_inventory}};
    for (const auto& [icon, open] : icons) {
        click_overlay(icon);
        EXPECT_TRUE(world().panels.*open);
        click_overlay(close_mark);
        EXPECT_FALSE(world().panels.any_open());
    }

    // Both values start low so that each icon can be seen to restore its own and leave the other
    // alone.
    sheet().hp = sheet().mana = 1;
    click_overlay({324, 328});
    EXPECT_EQ(sheet().hp, 100);
    EXPECT_EQ(sheet().mana, 1);
    click_overlay({388, 328});
    EXPECT_EQ(sheet().mana, 38);
    click_overlay({564, 188});
    EXPECT_TRUE(world().skill.wizard_skill);
    EXPECT_EQ(count(Object::cursor), 0);
}

TEST_F(Touch, BothSticksAreHeldAtOnceAndThroughAChangeOfRoom) {
    // The stick reaches 50, so a finger 25 to the right gives a deflection of 0.5; the other
    // finger, 30 above its centre, points to 90 degrees.
    hold(walk_stick + Vec2{25, 0}, 0);
    hold({516, 250}, 1);
    teleport(room::rm_mid_town, {512, 384});
    run();
    EXPECT_NEAR(world().sticks.walk.deflection().x, 0.5, 0.01);
    EXPECT_TRUE(world().sticks.aim.held());
    EXPECT_NEAR(world().sticks.aim.direction(), 90, 1);
}

TEST_F(Touch, TheAimStickKeepsItsFingerThroughAClassChoice) {
    teleport(room::rm_class_sel, {512, 384});
    hold(aim_stick + Vec2{0, -30}, 1);
    // Standing on the pad chooses the class and changes the room while finger 1 is still down. The
    // deflection stays at -30 / 50 = -0.6, since y grows downward.
    player().position = the(Object::class_pad_paladin).box().centre();
    ASSERT_TRUE(run_until([&] { return room() == room::rm_main_town; }, 5));
    run();
    EXPECT_EQ(sheet().character, CharacterClass::paladin);
    const platform::Stick& aim = world().sticks.aim;
    EXPECT_TRUE(aim.held());
    EXPECT_NEAR(aim.deflection().y, -0.6, 0.01);
    EXPECT_NEAR(aim.direction(), 90, 1);
}

TEST_F(Touch, TheChatPanelRestsTheSticksAndKeepsTheOtherPanelsShut) {
    click_overlay(chat_icon);
    hold(walk_stick, 1);
    EXPECT_FALSE(world().sticks.walk.held());
    tap(Key::c);
    EXPECT_FALSE(world().panels.open_stat);
    // The close mark does not shut the chat panel; its own icon does, by a second click.
    click_overlay(close_mark);
    EXPECT_TRUE(world().panels.open_chat);
    click_overlay(chat_icon);
    EXPECT_FALSE(world().panels.open_chat);
}

TEST_F(Touch, EveryTapOnEnterAsksForALine) {
    click_overlay(chat_icon);
    // One answer is scripted, so the second prompt gets none and no message goes out.
    dialogs.answers = {"hello"};
    click_overlay(enter_icon);
    ASSERT_EQ(dialogs.prompts.size(), 1);
    EXPECT_EQ(dialogs.prompts[0].text, "Message");
    EXPECT_TRUE(sends_chat());

    click_overlay(enter_icon);
    EXPECT_EQ(dialogs.prompts.size(), 2);
    EXPECT_FALSE(sends_chat());
}

TEST(TouchKnob, ShowsAClassChosenAfterTheSticksWereMade) {
    // Pixels are needed because the test reads a colour from the screenshot.
    SoloGame game(games::touch({.pixels = true}));
    game.enter_arena(CharacterClass::none);
    const auto knob = [&] {
        const platform::Display& display = game.current_runtime().display;
        // The middle of the aim stick, converted from the overlay to the window because the
        // screenshot is in window pixels.
        const Vec2 centre = display.overlay_to_window(game.world().overlay_size() - Vec2{96, 96});
        return game.screenshot().at(base::nearest(centre.x), base::nearest(centre.y)).colour();
    };
    const Colour plain = knob();
    game.sheet().character = CharacterClass::wizard;
    game.run();
    EXPECT_NE(knob(), plain);
}

TEST(Desktop, HasNoTouchControls) {
    SoloGame game;
    game.enter_arena(CharacterClass::wizard);
    game.tap(Key::t);
    game.tap(Key::enter);
    // The same distance from the left at which the touch build has its walk stick.
    game.point_at_overlay({96, 444});
    game.press_button();
    game.run();
    EXPECT_FALSE(game.world().panels.open_chat);
    EXPECT_FALSE(game.world().sticks.walk.held());
    EXPECT_EQ(game.current_runtime().input.screen_key_count(), 0);
    EXPECT_THAT(game.dialogs.prompts, testing::IsEmpty());
}

}  // namespace
}  // namespace world
