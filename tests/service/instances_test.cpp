/*
 * Shares instances from one client and checks the copies that the others get: who sees them, what
 * follows a change, and who owns them when players change rooms or leave the game. Anna and Bert
 * join before each test and start in the same room; Cleo is added where a third player or a
 * latecomer is needed. Three kinds are shared, and they differ in what the service keeps: one-time
 * ones are not there for a newcomer, the other two are.
 */
#include "service/party.h"

namespace service {
namespace {

using client::is_extended;
using client::is_full;
using client::is_onetime;

class Sharing : public Party {
protected:
    Member& anna = join("Anna");
    Member& bert = join("Bert");

    static bool owns_its_thing(const Member& member) {
        return member.client.instances.orx_instance_is_owner(member.first_thing());
    }
};

TEST_F(Sharing, ReachesTheRoomOrWithTheAlternateIdsEveryRoom) {
    Member& cleo = join("Cleo");
    go_to(cleo, 1);
    // Three kinds, each shared plainly and with alternate ids, make 6. Cleo is in another room and
    // gets just the 3 with alternate ids.
    for (const int kind : {is_onetime, is_extended, is_full}) {
        anna.client.instances.orx_instance_sync_var_add("note", "plain");
        anna.share(kind);
        anna.share(kind | client::sync_alt_flag);
    }
    settle();
    EXPECT_EQ(anna.things(), 6);
    EXPECT_EQ(bert.things(), 6);
    EXPECT_EQ(cleo.things(), 3);
    EXPECT_EQ(bert.first_thing().note, "plain");
    EXPECT_EQ(bert.first_thing().owner, anna.id());
    EXPECT_EQ(bert.first_thing().position, (base::Vec2{100, 200}));
}

TEST_F(Sharing, ThousandsOfParticlesArriveAndLeaveNothingBehind) {
    for (int i = 0; i < 3000; ++i) anna.share(is_onetime, {i * 1.0, 5}, 9);
    settle();
    EXPECT_EQ(bert.things(), 3000);
    // One-time instances are passed on but not kept, so one who joins afterwards sees none.
    EXPECT_EQ(join("Cleo").things(), 0);
}

TEST_F(Sharing, VariablesPositionsAndRemovalsFollow) {
    Thing& enemy = anna.share(is_full);
    settle();
    enemy.position = {640, 480};
    bert.client.instances.orx_instance_set(bert.first_thing(), "mood", "cross");
    run(30);
    EXPECT_EQ(bert.first_thing().position, enemy.position);
    EXPECT_EQ(anna.client.instances.orx_instance_get_string(enemy, "mood"), "cross");
    // Bert destroys his copy although Anna owns the instance; hers must go too, and a newcomer
    // must not be given it.
    bert.runtime.stage.destroy(bert.first_thing());
    settle();
    EXPECT_EQ(anna.things(), 0);
    EXPECT_EQ(join("Cleo").things(), 0);
}

TEST_F(Sharing, WhoEntersARoomFindsItsInstancesWhereTheyNowAre) {
    // Bert is away while the instances are shared and changed, so on his return he depends wholly
    // on what the service kept.
    go_to(bert, 1);
    anna.client.instances.orx_instance_sync_var_add("note", "frog");
    Thing& enemy = anna.share(is_full);
    enemy.position = {640, 480};
    anna.client.instances.orx_instance_set(enemy, "mood", "cross");
    const Thing& arrow = anna.share(is_extended, {0, 50}, 4);
    run(60);
    EXPECT_EQ(bert.things(), 0);

    go_to(bert, 0);
    std::vector<const Thing*> copies;
    bert.runtime.stage.for_each<Thing>(thing, [&](const Thing& copy) { copies.push_back(&copy); });
    ASSERT_EQ(copies.size(), 2);
    // The enemy was shared first and is expected first.
    EXPECT_EQ(copies[0]->position, enemy.position);
    EXPECT_EQ(copies[0]->note, "frog");
    EXPECT_EQ(bert.client.instances.orx_instance_get_string(*copies[0], "mood"), "cross");
    // The arrow is still moving, so its copy need only be close, but it must not appear back where
    // the arrow was shared.
    EXPECT_LT(distance(copies[1]->position, arrow.position), 12);
}

TEST_F(Sharing, ACopyStillOnItsWayDoesNotHauntTheNextRoom) {
    anna.share(is_full);
    anna.share(is_extended);
    // Only Anna runs, so that her instances are sent but have not reached Bert when he changes
    // rooms.
    anna.run();
    // Changes the room directly and without settling, to keep those copies on their way.
    bert.runtime.rooms.go_to(RoomId{1});
    bert.run(2);
    settle();
    EXPECT_EQ(bert.things(), 0);
    EXPECT_EQ(anna.things(), 2);
}

TEST_F(Sharing, OwnershipPassesOnRequestWithTheRoomAndWithTheGame) {
    Member& cleo = join("Cleo");
    anna.client.instances.orx_instance_handover(anna.share(is_full));
    settle();
    EXPECT_FALSE(owns_its_thing(anna));
    EXPECT_TRUE(owns_its_thing(bert));
    // Cleo owns nothing, so handing over all of hers must change nothing.
    cleo.client.instances.orx_instance_handover_all();
    settle();
    EXPECT_TRUE(owns_its_thing(bert)) << "it was not hers to give";

    // The owner leaves the room, and the instance passes to one who is still in it; when Anna's
    // game then ends, it passes to Cleo.
    go_to(bert, 1);
    EXPECT_TRUE(owns_its_thing(anna));
    drop(anna);
    EXPECT_TRUE(owns_its_thing(cleo));
    // Cleo was the last in the room, so the instance ends and Bert finds nothing on coming back.
    go_to(cleo, 2);
    go_to(bert, 0);
    EXPECT_EQ(bert.things(), 0) << "it ended with its last player";
}

TEST_F(Sharing, LootOutlastsItsOwnersGameButNotAnybodysLeavingTheRoom) {
    Member& cleo = join("Cleo");
    anna.share(is_extended);
    settle();
    drop(anna);
    EXPECT_EQ(bert.things(), 1);
    // Cleo never owned it, yet her leaving the room removes this kind for those who stay.
    go_to(cleo, 1);
    EXPECT_EQ(bert.things(), 0);
}

TEST_F(Sharing, ANumberUsedAgainDoesNotTouchTheInstanceLeftBehind) {
    const client::SyncId number = anna.share(is_full).syncID;
    settle();
    go_to(anna, 1);
    // Uses up the rest of Anna's range. With the first share that makes sync_range_size numbers,
    // so the next one comes round to the first number again.
    for (int i = 1; i < wire::sync_range_size; ++i) {
        anna.client.instances.orx_instance_sync_destroy(anna.share(is_extended));
    }
    anna.runtime.stage.destroy_all(thing);
    Thing& second = anna.share(is_full);
    ASSERT_EQ(second.syncID, number);
    settle();
    // The instance that passed to Bert must carry another number by now, or destroying the second
    // would take it along.
    EXPECT_NE(bert.first_thing().syncID, number);

    anna.runtime.stage.destroy(second);
    settle();
    EXPECT_EQ(bert.things(), 1);
    EXPECT_TRUE(owns_its_thing(bert));
}

TEST_F(Sharing, ANewPlayerGetsARangeThatIsNotInUse) {
    anna.share(is_full);
    settle();
    const client::SyncId inherited = bert.first_thing().syncID;
    drop(anna);
    // Anna comes back and shares again. Had she been given the old range, her new instance could
    // take the number that Bert's inherited one still has.
    rejoin("Anna").share(is_full);
    settle();
    EXPECT_EQ(bert.things(), 2);
    EXPECT_EQ(bert.first_thing().syncID, inherited);
}

}  // namespace
}  // namespace service
