/*
 * Plays the start of the game from the loading strip to the game room, with the server's replies
 * sent by the test itself. Desktop logs in through a window and touch through a row of dialogs, so
 * the two are checked by different means: window state and focus for one, recorded prompts and
 * messages for the other. A reply is handled when frames run, which is why a run follows each send
 * before anything is expected.
 */
#include <gmock/gmock.h>

#include "games/solo_game.h"
#include "wire/login.h"
#include "world/startup/loading.h"
#include "world/startup/login.h"

namespace world {
namespace {

using games::SoloGame;
using testing::ElementsAre;

void click_on(SoloGame& game, ObjectId button) {
    game.click(game.the(button).position);
}

TEST(Loading, RunsThroughItsTextsAndGivesWayToThePlayButton) {
    SoloGame game;
    game.run();
    std::vector<std::string_view> texts;
    while (game.count(Object::loading) == 1) {
        const auto text = game.the<Loading>(Object::loading).text();
        // Keeps a text only when it differs from the last one, since the same text stays up for
        // many frames; the check for an empty list must come first, as back() needs an element.
        if (texts.empty() || texts.back() != text) texts.push_back(text);
        game.run();
    }
    EXPECT_THAT(texts, ElementsAre("Checking for Updates", "Initializing Game", "Optimizing Game",
                                   "Starting Game"));
    // One more frame lets the play button take its first step, which moves it to its resting
    // place.
    game.run();
    EXPECT_EQ(game.the(Object::play_btn).position, (Vec2{480, 366}));
    EXPECT_EQ(game.count(Object::reg_btn), 0);
}

TEST(Loading, GivesWayToButtonsThatStandWhereTheStripWasUntilTheyFirstStep) {
    SoloGame game(games::touch());
    ASSERT_TRUE(game.run_until([&] { return game.count(Object::play_btn) == 1; }));
    // No frame may run between the button's appearance and these checks: the first step already
    // moves the play button up from 370 to 334 and the register button from 466 to 402.
    EXPECT_EQ(game.the(Object::play_btn).position, (Vec2{480, 370}));
    EXPECT_EQ(game.the(Object::reg_btn).position, (Vec2{480, 466}));
    game.run();
    EXPECT_EQ(game.the(Object::play_btn).position, (Vec2{480, 334}));
    EXPECT_EQ(game.the(Object::reg_btn).position, (Vec2{480, 402}));
}

TEST(Loading, StopsForGoodAtANewerVersion) {
    SoloGame game;
    // The version message has to arrive while the strip is still loading, so only 20 frames pass
    // before it; the 600 after it show that loading does not resume.
    game.run(20);
    game.line.to_game.send(wire::MSG_VERSION);
    game.run(600);
    EXPECT_EQ(game.the<Loading>(Object::loading).text(), "New Update is Available");
    EXPECT_EQ(game.count(Object::play_btn), 0);
}

/// Logs in behind the login window's back, and waits for the window to close on that.
void accept_login(SoloGame& game) {
    game.client().accounts.orx_login_execute(client::window_finish_marker);
    game.line.to_game.send(wire::MSG_LOGIN, wire::LoginStatus::accepted);
    game.run(40);
}

TEST(DesktopLogin, OpensTheWindowAndEntersTheWorldOnlyWhenLoggedIn) {
    SoloGame game;
    windows::WindowSet& windows = game.world().windows;
    game.skip_loading();
    click_on(game, Object::play_btn);
    game.run(40);
    // The names with an @ must resolve to these numbers once the login window has been opened.
    EXPECT_EQ(windows.engine.wle_parse_value("@c_button1"), 15329684);
    EXPECT_EQ(windows.engine.wle_parse_value("@c_buttonhover2"), 6995504);
    EXPECT_EQ(windows.engine.wle_parse_value("@c_text"), 2236468);

    // Closing the window must leave the player in the title room, with the play button able to
    // open it again.
    game.click(windows.login.element("login.close")->box().centre());
    game.run(40);
    EXPECT_FALSE(windows.login.is_open());
    EXPECT_EQ(game.room(), room::rm_title);

    click_on(game, Object::play_btn);
    // With the window open, a second click on play must not reset it, which the focus staying on
    // the password box shows.
    windows.engine.text_boxes.wle_focus(windows.login.find("login.password"));
    click_on(game, Object::play_btn);
    EXPECT_EQ(windows.engine.text_boxes.focus_item, windows.login.find("login.password"));
    accept_login(game);
    EXPECT_EQ(game.room(), room::rm_game);
    // Enter has to reach the chat now, so the closed window may no longer hold the keyboard.
    game.tap(Key::enter);
    EXPECT_TRUE(game.client().chat.orx_chat_istyping());
}

TEST(DesktopLogin, ARoomThatHoldsLoginOpensTheWindowAtOnce) {
    platform::Assets assets = support::game_assets();
    // Replaces the title room's placements with a single login object, so the window opens without
    // a click on play. The change is made before the game is built from these assets.
    assets.rooms[to_number(room::rm_title)].placements = {{.object = "login"}};
    SoloGame game({}, assets);
    game.run(2);
    EXPECT_TRUE(game.world().windows.login.is_open());
    accept_login(game);
    EXPECT_EQ(game.room(), room::rm_game);
}

TEST(TouchLogin, MasksThePasswordAndShowsEachResult) {
    SoloGame game(games::touch());
    game.skip_loading();
    // Each refusal must leave the play button usable, because the next attempt clicks it again.
    // The two refusals and the acceptance give the three messages below, in that order.
    for (const auto error :
         {wire::LoginError::wrong_password, wire::LoginError::already_logged_in}) {
        click_on(game, Object::play_btn);
        game.line.to_game.send(wire::MSG_LOGIN, wire::LoginStatus::refused, error);
        game.run();
        EXPECT_EQ(game.room(), room::rm_title);
    }
    click_on(game, Object::play_btn);
    game.line.to_game.send(wire::MSG_LOGIN, wire::LoginStatus::accepted);
    game.run();

    EXPECT_EQ(game.room(), room::rm_game);
    EXPECT_THAT(game.dialogs.messages,
                ElementsAre("Wrong password!", "You're already logged in!", "Login Success"));
    for (const platform::Dialog& prompt : game.dialogs.prompts) {
        // Checks both directions: the password prompt is masked, and a prompt with another text is
        // not.
        EXPECT_EQ(prompt.masked, prompt.text == "Password");
    }
}

TEST(TouchLogin, ARegistrationStaysInTheTitleRoom) {
    SoloGame game(games::touch());
    game.skip_loading();
    for (const auto status :
         {wire::RegisterStatus::name_too_short, wire::RegisterStatus::success}) {
        click_on(game, Object::reg_btn);
        game.line.to_game.send(wire::MSG_REGISTER, status);
        game.run();
    }
    // The line goes down before the third click and no reply is sent, so the last message comes
    // from the game itself.
    game.line.up = false;
    game.run();
    click_on(game, Object::reg_btn);
    game.run();

    EXPECT_EQ(game.room(), room::rm_title);
    EXPECT_THAT(game.dialogs.messages,
                ElementsAre("Username needs to be at least 4 characters", "Succesfully Registered",
                            "Could not connect to server"));
    for (const platform::Dialog& prompt : game.dialogs.prompts) {
        // Compares the end of the text, so a longer prompt that ends in the same word must be
        // masked as well.
        EXPECT_EQ(prompt.masked, prompt.text.ends_with("Password"));
    }
}

TEST(Startup, ConnectionLostEndsTheGame) {
    SoloGame game;
    game.run();
    // Calls the handler directly; the frame after it shows the message and ends the run.
    connection_lost(game.current_runtime());
    game.run();
    EXPECT_THAT(game.dialogs.messages, ElementsAre("Connection Lost , Restart the game"));
    EXPECT_EQ(game.current_runtime().state(), platform::RunState::ended);
}

}  // namespace
}  // namespace world
