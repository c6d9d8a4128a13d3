// One player's road through the game, on the real service.
#include <gmock/gmock.h>

#include "games/party.h"

namespace world {
namespace {

using games::Member;
using games::Party;
using testing::ElementsAre;

// ASSERT_TRUE returns only from this helper, which is why it is void; the calling test goes on
// after a failed walk.
void take(Member& game, ObjectId way) {
    ASSERT_TRUE(game.walk_to(game.the(way).box().centre())) << object_name(way);
}

/// Chases the nearest bat with the attack held until the experience comes.
bool hunt(Member& game) {
    // Read before the attack starts, because the rise above this level is what counts as the kill.
    const double level = game.sheet().lvl;
    game.press_button();
    // The condition also does the chasing: each time it is checked, it moves the player and the
    // aim to where the bat is now.
    const bool killed = game.run_until(
        [&] {
            const Vec2 prey = game.the(Object::bat).position;
            const Vec2 stand = prey - Vec2{40, 0};
            // A bat at (500, 300) puts the player at (460, 300), 40 to its left. If that spot is
            // blocked, the player stays put and only the aim follows.
            if (game.stage().is_free(game.player(), stand)) game.player().position = stand;
            game.point_at(prey);
            return game.sheet().lvl > level;
        },
        6000);
    // Released after a timeout as well, so that the attack is not still held when the caller goes
    // on.
    game.release_button();
    game.run();
    return killed;
}

TEST(Journey, EachClassIsChosenAndKillsItsFirstBat) {
    const std::pair<ObjectId, CharacterClass> pads[] = {
        {Object::class_pad_wizard, CharacterClass::wizard},
        {Object::class_pad_paladin, CharacterClass::paladin},
        {Object::class_pad_archer, CharacterClass::archer},
        {Object::class_pad_barbarian, CharacterClass::barbarian},
    };
    Party party;
    for (const auto& [pad, character] : pads) {
        // Dropping six characters turns a name like class_pad_wizard into pad_wizard, so each
        // class is played by a player of its own.
        Member& game = party.join(std::string(object_name(pad).substr(6)));
        EXPECT_EQ(game.room(), room::rm_game);
        take(game, Object::class_portal);
        take(game, pad);
        EXPECT_EQ(game.room(), room::rm_main_town);
        EXPECT_EQ(game.sheet().character, character);

        // Counted before the hunt, so that the check below can demand exactly one bat fewer.
        const int bats = game.count(Object::bat);
        game.sheet().bspeed = 29;
        EXPECT_TRUE(hunt(game)) << game.name;
        EXPECT_EQ(game.count(Object::bat), bats - 1);
        EXPECT_EQ(game.sheet().up_points, 20);
        // All the rounds share one party, so each player leaves before the next one joins.
        party.leave(game);
    }
}

TEST(Journey, EveryPassageLeadsThereAndBack) {
    struct Leg {
        ObjectId passage;
        RoomId to;
        Vec2 arrival;
    };
    // The legs form one continuous walk: each starts in the room where the one before ended, so
    // their order matters. A passage listed twice is used from both ends, except that
    // passage_lower_pvp leads out of the PvP room to the middle town, and passage_mid_lower is
    // taken a third time to get back down to it.
    const Leg tour[] = {
        {Object::passage_main_mid, room::rm_mid_town, {32, 384}},
        {Object::passage_mid_upper, room::rm_upper_town, {512, 672}},
        {Object::passage_mid_upper, room::rm_mid_town, {496, 64}},
        {Object::passage_mid_field1, room::rm_field_1, {64, 320}},
        {Object::passage_field1_field2, room::rm_field_2, {64, 320}},
        {Object::passage_field1_field2, room::rm_field_1, {960, 368}},
        {Object::passage_field1_field3, room::rm_field_3, {512, 64}},
        {Object::passage_field1_field3, room::rm_field_1, {512, 640}},
        {Object::passage_mid_field1, room::rm_mid_town, {960, 368}},
        {Object::passage_mid_lower, room::rm_lower_town, {528, 40}},
        {Object::passage_mid_lower, room::rm_mid_town, {512, 720}},
        {Object::passage_mid_lower, room::rm_lower_town, {528, 40}},
        {Object::passage_lower_pvp, room::rm_pvp_room, {1280, 350}},
        {Object::passage_lower_pvp, room::rm_mid_town, {704, 384}},
        {Object::passage_main_mid, room::rm_main_town, {928, 352}},
    };
    Party party;
    Member& game = party.join("walker");
    game.teleport(room::rm_main_town, {512, 384});
    for (const Leg& leg : tour) {
        take(game, leg.passage);
        // A wrong room ends the test, since the next passage could not be reached from there. A
        // wrong arrival point is only recorded, and the tour goes on.
        ASSERT_EQ(game.room(), leg.to) << object_name(leg.passage);
        EXPECT_EQ(game.player().position, leg.arrival) << object_name(leg.passage);
    }
}

TEST(Journey, PointsPotionsAndPlaceSurviveALogout) {
    Party party;
    Member& first = party.join("saver");
    take(first, Object::class_portal);
    take(first, Object::class_pad_paladin);
    take(first, Object::passage_main_mid);
    // The passage arrives at (32, 384), so walking on to (200, 384) makes the saved place differ
    // from the arrival point.
    ASSERT_TRUE(first.walk_to({200, 384}));

    first.tap(Key::c);
    first.run(100);
    for (const ObjectId button : {Object::add_vit, Object::add_vit, Object::add_pow}) {
        first.click(first.the(button).position);
    }
    first.tap(Key::escape);
    first.tap(Key::r);
    first.tap(Key::digit2);
    first.tap(Key::r);
    const Vec2 place = first.player().position;
    party.leave(first);

    // The same name comes back as a new client with the touch setup, so what is checked below has
    // to come from the service.
    Member& again = party.start("saver", games::touch());
    again.log_in();
    EXPECT_EQ(again.room(), room::rm_mid_town);
    EXPECT_EQ(again.player().position, place);
    const CharacterSheet& sheet = again.sheet();
    EXPECT_EQ(sheet.character, CharacterClass::paladin);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_THAT((std::array{sheet.maxhp, sheet.pow, sheet.up_points, sheet.mana, sheet.mana_pots}),
                ElementsAre(124, 20, 6, 28, 9));
}

TEST(Journey, ALostConnectionRestartsTheGameWhichCanLogInAgain) {
    Party party;
    Member& game = party.join("dropped", games::touch());
    game.teleport(room::rm_upper_town, {512, 672});
    game.run(3);
    party.service.stop();
    ASSERT_TRUE(game.run_until([&] { return game.room() == room::rm_title; }));

    game.skip_loading();
    // Pressed while the service is still down, which gives the fourth message below; restarting
    // the service first would lose it.
    game.click(game.the(Object::play_btn).position);
    game.run();
    party.service.restart();
    game.log_in();
    EXPECT_EQ(game.room(), room::rm_upper_town);
    EXPECT_THAT(game.dialogs.messages,
                ElementsAre("Succesfully Registered", "Login Success", "Connection Lost!",
                            "Could not connect to server", "Login Success"));
}

}  // namespace
}  // namespace world
