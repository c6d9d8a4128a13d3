// A room entered in the middle of a frame is drawn in that frame: by then each of its instances has
// stepped once, however the room was entered.
#include <gmock/gmock.h>

#include "games/solo_game.h"
#include "wire/login.h"
#include "world/hud/indicators.h"

namespace world {
namespace {

using games::SoloGame;

struct Way {
    std::string name;
    RoomId to;
    /// Ends with the frame in which the room changed.
    void (*take)(SoloGame&);
};

// A passage is taken in the collisions, after every step; the service's jump in the controller's
// step, the first; a death in the player's own step; the login from the title room in the
// controller's step too.
const Way ways[] = {
    {"passage", room::rm_mid_town,
     [](SoloGame& game) {
         game.enter_arena(CharacterClass::wizard);
         game.player().position = {1380, 350};
         game.press(Key::d);
         ASSERT_TRUE(game.run_until([&] { return game.room() != room::rm_pvp_room; }, 60));
         game.release(Key::d);
     }},
    {"service_jump", room::rm_lower_town,
     [](SoloGame& game) {
         game.enter_world({{"Character>char", 1}});
         game.teleport(room::rm_mid_town, {512, 384});
         game.line.to_game.send(wire::MSG_ROOM_NEXT);
         game.run();
     }},
    {"death", room::rm_mid_town,
     [](SoloGame& game) {
         game.enter_arena(CharacterClass::wizard);
         game.player().position = {1000, 300};
         game.sheet().hp = 0;
         ASSERT_TRUE(game.run_until([&] { return game.room() != room::rm_pvp_room; }, 3));
     }},
    {"login", room::rm_game,
     [](SoloGame& game) {
         game.skip_loading();
         game.click(game.the(Object::play_btn).position);
         game.run(40);
         game.client().accounts.orx_login_execute(client::window_finish_marker);
         game.line.to_game.send(wire::MSG_LOGIN, wire::LoginStatus::accepted);
         ASSERT_TRUE(game.run_until([&] { return game.room() == room::rm_game; }, 60));
     }},
};

void PrintTo(const Way& way, std::ostream* out) {
    *out << way.name;
}

struct FirstFrame : testing::TestWithParam<Way> {
    SoloGame game;
};

TEST_P(FirstFrame, ShowsWhatTheRoomsFirstStepsMade) {
    const Way& way = GetParam();
    way.take(game);
    ASSERT_EQ(game.room(), way.to);

    const platform::Instance& player = game.player();
    EXPECT_EQ(player.depth, -player.position.y);
    // What the HUD draws of the bars; a death shows 0 hit points until the next step.
    const CharacterSheet& sheet = game.sheet();
    EXPECT_EQ(sheet.total_maxhp, sheet.maxhp);
    EXPECT_EQ(sheet.total_maxmana, sheet.maxmana);
    EXPECT_GT(sheet.total_maxhp, 0);

    int frames = 0;
    for (; game.count(Object::map_indicator) == 1 && frames < 100; game.run()) ++frames;
    EXPECT_EQ(frames, 49);
}

INSTANTIATE_TEST_SUITE_P(Each, FirstFrame, testing::ValuesIn(ways),
                         [](const auto& each) { return each.param.name; });

}  // namespace
}  // namespace world
