// Play goes on, or can be taken up again, when the service, a game or the link between them fails.
#include <gmock/gmock.h>

#include "games/loot.h"
#include "games/party.h"
#include "world/player/other_player.h"

namespace world {
namespace {

using games::Member;
using games::Party;
using platform::frames_per_second;
using testing::ElementsAre;

constexpr Vec2 field_gate{64, 320};

void expect_to_be_sent_to_the_title(Member& game) {
    // Drops older messages, so that the check below sees just those of this disconnection.
    game.dialogs.messages.clear();
    // Allows one second's worth of frames to reach the title. A failure here leaves this helper
    // but not the test that called it.
    ASSERT_TRUE(game.run_until([&] { return game.room() == room::rm_title; }, frames_per_second));
    EXPECT_THAT(game.dialogs.messages, ElementsAre("Connection Lost!"));
    game.skip_loading();
}

// Keyed by the shared id, so that the same enemy can be found again at a later time or in another
// player's game.
std::map<client::SyncId, Vec2> enemies_of(Member& game) {
    std::map<client::SyncId, Vec2> enemies;
    game.stage().for_each<Actor>(Object::enemy,
                                 [&](Actor& enemy) { enemies[enemy.syncID] = enemy.position; });
    return enemies;
}

TEST(Faults, AKilledServiceCostsLessThanTheLastSecond) {
    Party party;
    Member& game = party.join("Annie");
    game.teleport(room::rm_upper_town, {512, 672});
    // Each round ends at another moment between two commits.
    double most_lost = 0;
    for (const int frames : {70, 77, 84}) {
        for (int frame = 0; frame < frames; ++frame) {
            game.sheet().up_points += 1;
            // The number of leaves follows the points in each frame. If they still agree after the
            // restart, the sheet and the bag were saved at the same moment.
            games::fill_slot(game, 0, Object::item_leaf, game.sheet().up_points);
            game.run();
        }
        const double reached = game.sheet().up_points;
        party.service.kill();
        expect_to_be_sent_to_the_title(game);

        party.service.restart();
        game.log_in();
        EXPECT_EQ(game.room(), room::rm_upper_town);
        EXPECT_EQ(game.player().position, (Vec2{512, 672}));
        EXPECT_EQ(games::units(game, Object::item_leaf), game.sheet().up_points);
        // The points grow by one a frame, so the difference is the number of frames lost: 70
        // reached and 50 restored would be a loss of 20.
        most_lost = std::max(most_lost, reached - game.sheet().up_points);
    }
    EXPECT_LT(most_lost, frames_per_second);
    // A service that saved everything as it went down would pass the first check without being
    // tested, so some loss is required.
    EXPECT_GT(most_lost, 2) << "the service had time to save";
}

TEST(Faults, AKilledGameLeavesItsEnemiesAndCanComeBackAtOnce) {
    Party party;
    Member& ann = party.join("Annie");
    Member& bob = party.join("Bobby");
    ann.teleport(room::rm_field_1, field_gate);
    ann.run(6 * frames_per_second + 10);
    bob.teleport(room::rm_field_1, field_gate);
    // Changed shortly before the kill: the five frames that follow must be enough to bring the
    // value to the service.
    ann.sheet().health_pots = 77;
    bob.run(5);
    const auto before = enemies_of(bob);
    ASSERT_EQ(before.size(), 4);

    party.kill(ann);
    bob.run(3);
    EXPECT_EQ(bob.count(Object::other_player), 0);
    // The enemies keep their ids and pass to the player who is left in the room, rather than going
    // with the game that ran them.
    for (const auto& [id, place] : before) {
        EXPECT_EQ(bob.client().instances.orx_instance_get_owner(id),
                  bob.client().self.orx_self_playerid());
    }

    // Logs in while the killed game's session has only just gone, which must neither bar the name
    // nor leave a second figure in Bobby's room.
    Member& again = party.start("Annie");
    again.log_in();
    again.run(5);
    EXPECT_EQ(again.sheet().health_pots, 77);
    EXPECT_EQ(bob.count(Object::other_player), 1);
    const auto found = enemies_of(again);
    EXPECT_EQ(found.size(), 4);
    again.run(2 * frames_per_second);
    // Enemies that nobody runs would stand still, so each must have moved two seconds later.
    for (const auto& [id, place] : found) EXPECT_NE(enemies_of(again).at(id), place);
}

TEST(Faults, AKickedPlayerDoesNotPlayOnUnsaved) {
    Party party;
    Member& admin = party.join("Admin");
    party.service.set_admin("Admin");
    Member& bob = party.join("Bobby", party.on_slow_link(10));
    bob.sheet().health_pots = 77;
    // Longer than the 10 frames that a piece may take on this link, so the new value is on the
    // service before the kick.
    bob.run(15);

    admin.client().peers.orx_admin_kick(bob.client().self.orx_self_playerid(), "enough");
    expect_to_be_sent_to_the_title(bob);
    EXPECT_EQ(admin.count(Object::other_player), 0);
    bob.log_in();
    EXPECT_EQ(bob.sheet().health_pots, 77);
}

/// By the most frames that a piece takes, each way.
class SlowPlay : public testing::TestWithParam<int> {
protected:
    /// Until all that was sent has been answered.
    void settle() { ann.run(3 * GetParam() + 10); }

    // Must be declared before the members, whose initialisers join it.
    Party party;
    Member& ann = party.join("Annie", party.on_slow_link(GetParam()));
    Member& bob = party.join("Bobby", party.on_slow_link(GetParam()));
};

INSTANTIATE_TEST_SUITE_P(Faults, SlowPlay, testing::Values(2, 20));

TEST_P(SlowPlay, WalkingChatAndTheSaveArriveWhole) {
    ann.teleport(room::rm_mid_town, {32, 384});
    bob.teleport(room::rm_mid_town, {960, 368});
    ASSERT_TRUE(ann.walk_to({200, 384}));
    ann.tap(Key::enter);
    ann.type("grüß dich");
    ann.tap(Key::enter);
    settle();
    const auto& seen = bob.the<OtherPlayer>(Object::other_player);
    EXPECT_LT(base::distance(seen.position, ann.player().position), 2);
    EXPECT_EQ(seen.bubble(), "grüß dich");

    // Taken before she leaves, to compare with the place where the next login puts her.
    const Vec2 place = ann.player().position;
    // Put in the bag right before leaving, with no time to settle, so the last save is still on
    // its way when the game goes.
    games::fill_slot(ann, 3, Object::item_bone, 5);
    party.leave(ann);
    // Waits until the leaving has reached the other player, so the name is not used again too
    // early.
    ASSERT_TRUE(bob.run_until([&] { return bob.count(Object::other_player) == 0; }));
    Member& again = party.start("Annie", party.on_slow_link(GetParam()));
    again.log_in();
    EXPECT_EQ(again.room(), room::rm_mid_town);
    EXPECT_EQ(again.player().position, place);
    EXPECT_EQ(games::units(again, Object::item_bone), 5);
}

TEST_P(SlowPlay, AKillAndAPickUpCountForBoth) {
    ann.sheet().character = CharacterClass::archer;
    ann.sheet().bspeed = 29;
    ann.sheet().pow = 100;
    ann.teleport(room::rm_game, {450, 464});
    bob.teleport(room::rm_game, {450, 400});
    bob.world().create_shared(Object::frog, {512, 464}, client::is_full);
    // Annie makes the item at Bobby's feet, so his click asks for something that another game
    // created.
    ann.world().create_shared(Object::item_bone, bob.player().position, client::is_extended);
    settle();
    ASSERT_EQ(ann.count(Object::frog), 1);
    bob.click(bob.the(Object::item_bone).box().centre());

    ann.press_button();
    EXPECT_TRUE(ann.run_until([&] {
        // The frog can be gone from her game before it is gone from his, and then there is nothing
        // left to aim at.
        if (ann.count(Object::frog) > 0) ann.point_at(ann.the(Object::frog).position);
        return bob.count(Object::frog) == 0;
    }));
    ann.release_button();
    ann.run(frames_per_second);
    settle();
    // The kill raises the level of the one who made it, while the other stays at 1. The bone ends
    // up in one bag and vanishes from both games.
    EXPECT_EQ(ann.sheet().lvl, 2);
    EXPECT_EQ(bob.sheet().lvl, 1);
    EXPECT_EQ(games::units(bob, Object::item_bone), 1);
    EXPECT_EQ(ann.count(Object::item_bone), 0);
    EXPECT_EQ(bob.count(Object::archer_arrow), 0);
}

TEST_P(SlowPlay, DartingInAndOutOfARoomLeavesNoGhost) {
    bob.teleport(room::rm_field_1, field_gate);
    bob.run(3 * frames_per_second + 5);
    // The stays grow by about half each time: 1, 2, 4 on the quick link and 1, 2, 4, 7, 11, 17,
    // 26, 40 on the slow one. They run from far below the delay to twice it, so she leaves with
    // messages at many stages of their way.
    for (int stay = 1; stay <= 2 * GetParam(); stay += 1 + stay / 2) {
        // One more bone a round, so the number to match keeps growing and an outdated answer would
        // be noticed.
        bob.world().create_shared(Object::item_bone, {200, 320}, client::is_extended);
        settle();
        for (int visit = 0; visit < 2; ++visit) {
            ann.teleport(room::rm_mid_town, {960, 368});
            ann.run(stay);
            ann.teleport(room::rm_field_1, field_gate);
            ann.run(stay);
        }
        settle();
        EXPECT_EQ(ann.count(Object::item_bone), bob.count(Object::item_bone)) << stay;
        // Enemies can come and go while messages travel, so the two counts get some frames in
        // which to agree.
        EXPECT_TRUE(ann.run_until(
            [&] { return ann.count(Object::enemy) == bob.count(Object::enemy); }, 3 * GetParam()))
            << stay;
        // Back in town, whatever arrives late about the field must not put its enemies or items in
        // her new room.
        ann.teleport(room::rm_mid_town, {960, 368});
        settle();
        EXPECT_EQ(ann.count(Object::enemy) + ann.count(Object::item_bone), 0) << stay;
    }
}

}  // namespace
}  // namespace world
