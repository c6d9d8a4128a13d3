#include <gmock/gmock.h>

#include "games/solo_game.h"
#include "wire/login.h"
#include "world/startup/loading.h"
#include "world/startup/login.h"

namespace world {
namespace {

using games::SoloGame;
using testing::ElementsAre;

/// Notes the calls, each as one line.
class RecordingWindows final : public WindowsLink {
public:
    std::vector<std::string> calls;
    platform::InstanceId opener = platform::InstanceId::none;

    void orx_show_login(platform::InstanceId by) override {
        opener = by;
        calls.emplace_back("login");
    }
    void orx_show_message(std::string_view text) override { calls.emplace_back(text); }
    void orx_show_set_allowguest(bool allowed) override {
        calls.emplace_back(allowed ? "guests" : "no guests");
    }
    void orx_show_set_constant(std::string_view name, base::ValueView value) override {
        calls.push_back(std::string(name) + " " + value.to_text());
    }
    void orx_show_set_fonts(platform::FontId title, platform::FontId text,
                            platform::FontId small) override {
        std::string& call = calls.emplace_back("fonts");
        for (const auto font : {title, text, small}) call += " " + std::to_string(to_number(font));
    }
};

void click_on(SoloGame& game, ObjectId button) {
    game.click(game.the(button).position);
}

TEST(Loading, RunsThroughItsTextsAndGivesWayToThePlayButton) {
    SoloGame game;
    game.run();
    std::vector<std::string_view> texts;
    while (game.count(Object::loading) == 1) {
        const auto text = game.the<Loading>(Object::loading).text();
        if (texts.empty() || texts.back() != text) texts.push_back(text);
        game.run();
    }
    EXPECT_THAT(texts, ElementsAre("Checking for Updates", "Initializing Game", "Optimizing Game",
                                   "Starting Game"));
    EXPECT_EQ(game.the(Object::play_btn).position, (Vec2{480, 366}));
    EXPECT_EQ(game.count(Object::reg_btn), 0);
}

TEST(Loading, StopsForGoodAtANewerVersion) {
    SoloGame game;
    game.run(20);
    game.line.to_game.send(wire::MSG_VERSION);
    game.run(600);
    EXPECT_EQ(game.the<Loading>(Object::loading).text(), "New Update is Available");
    EXPECT_EQ(game.count(Object::play_btn), 0);
}

TEST(DesktopLogin, OpensTheWindowAndEntersTheWorldOnlyWhenLoggedIn) {
    RecordingWindows windows;
    SoloGame game;
    game.world().connect(game.world().inventory(), windows);
    game.skip_loading();
    click_on(game, Object::play_btn);
    EXPECT_THAT(windows.calls, ElementsAre("no guests", "fonts 13 11 12", "c_button1 15329684",
                                           "c_button2 15329684", "c_buttonhover1 6995504",
                                           "c_buttonhover2 6995504", "c_border 2105376",
                                           "c_text 2236468", "login"));

    game.stage().user_event(*game.stage().find(windows.opener), WindowsLink::not_logged_in_notice);
    game.run();
    EXPECT_EQ(game.room(), room::rm_title);

    game.stage().user_event(*game.stage().find(windows.opener), WindowsLink::logged_in_notice);
    game.run();
    EXPECT_EQ(game.room(), room::rm_game);
    game.tap(Key::enter);
    EXPECT_TRUE(game.client().chat.orx_chat_istyping());
}

TEST(DesktopLogin, ARoomThatHoldsLoginOpensTheWindowAtOnce) {
    platform::Assets assets = support::game_assets();
    assets.rooms[to_number(room::rm_title)].placements = {{.object = "login"}};
    RecordingWindows windows;
    SoloGame game({}, assets);
    game.world().connect(game.world().inventory(), windows);
    game.run(2);
    EXPECT_THAT(windows.calls, ElementsAre("no guests", "login"));

    game.stage().user_event(*game.stage().find(windows.opener), WindowsLink::logged_in_notice);
    game.run();
    EXPECT_EQ(game.room(), room::rm_game);
}

TEST(TouchLogin, MasksThePasswordAndShowsEachResult) {
    SoloGame game(games::touch());
    game.skip_loading();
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
    game.line.up = false;
    game.run();
    click_on(game, Object::reg_btn);
    game.run();

    EXPECT_EQ(game.room(), room::rm_title);
    EXPECT_THAT(game.dialogs.messages,
                ElementsAre("Username needs to be at least 4 characters", "Succesfully Registered",
                            "Could not connect to server"));
    for (const platform::Dialog& prompt : game.dialogs.prompts) {
        EXPECT_EQ(prompt.masked, prompt.text.ends_with("Password"));
    }
}

TEST(Startup, ConnectionLostEndsTheGame) {
    SoloGame game;
    game.run();
    connection_lost(game.current_runtime());
    game.run();
    EXPECT_THAT(game.dialogs.messages, ElementsAre("Connection Lost , Restart the game"));
    EXPECT_EQ(game.current_runtime().state(), platform::RunState::ended);
}

}  // namespace
}  // namespace world
