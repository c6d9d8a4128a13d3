// Two players in one world, on the real service.
#include <gmock/gmock.h>

#include "games/party.h"
#include "world/player/other_player.h"

namespace world {
namespace {

using games::Member;

// Ann and Bob are references into the party, which is therefore declared first. The tests often
// run one member and then look at the other's game, so they rely on a run of either advancing
// both.
class Together : public testing::Test {
protected:
    void meet(RoomId room, Vec2 ann_place, Vec2 bob_place) {
        ann.teleport(room, ann_place);
        bob.teleport(room, bob_place);
        ann.run(60);
    }

    // Gives the one figure of another player in that member's game. It suits tests with two
    // players only; with a third, the figures have to be walked through instead.
    static OtherPlayer& friend_of(Member& game) {
        return game.the<OtherPlayer>(Object::other_player);
    }

    games::Party party;
    Member& ann = party.join("Annie");
    Member& bob = party.join("Bobby");
};

TEST_F(Together, TheySeeEachOtherMoveChatAndLeave) {
    ann.sheet().character = CharacterClass::archer;
    meet(room::rm_mid_town, {32, 384}, {960, 368});
    ASSERT_TRUE(ann.walk_to({200, 384}));
    ann.point_at({400, 384});
    ann.run(60);
    // This reference stays in use while Annie moves, chats and changes rooms. It must not be read
    // after she has left the party, since her figure is then gone from Bob's game.
    const OtherPlayer& seen = friend_of(bob);
    EXPECT_EQ(seen.name, "Annie");
    EXPECT_TRUE(seen.visible);
    EXPECT_LT(base::distance(seen.position, ann.player().position), 2);
    EXPECT_EQ(seen.broadcast().other_sprite, to_number(sprite::spr_archer_idle_right));

    ann.tap(Key::enter);
    ann.type("hello");
    EXPECT_EQ(seen.broadcast().other_typing, to_number(sprite::spr_typing));
    ann.tap(Key::enter);
    ann.run(3);
    EXPECT_EQ(seen.bubble(), "hello");

    // Going to another room only hides the figure in Bob's game, while leaving the party removes
    // it.
    ann.teleport(room::rm_upper_town, {512, 672});
    ann.run(3);
    EXPECT_FALSE(seen.visible);
    party.leave(ann);
    bob.run(3);
    EXPECT_EQ(bob.count(Object::other_player), 0);
}

TEST_F(Together, AreSeenFromTheFirstFrameOfTheWorld) {
    Member& cy = party.start("Cyrus", games::touch());
    cy.sign_up();
    // The touch build asks for the name and the password through dialogs, so the answers have to
    // be ready, in that order, before the click.
    cy.dialogs.answers = {cy.name, std::string(Member::password)};
    cy.click(cy.the(Object::play_btn).position);
    // Stops at the first frame in the world, and nothing runs before the figures are gathered. A
    // friend who appeared even one frame late would be missed.
    ASSERT_TRUE(cy.run_until([&] { return cy.room() == room::rm_game; }));
    std::vector<std::string> seen;
    cy.stage().for_each<OtherPlayer>(Object::other_player, [&](const OtherPlayer& figure) {
        if (figure.visible) seen.push_back(figure.name);
    });
    EXPECT_THAT(seen, testing::UnorderedElementsAre("Annie", "Bobby"));
}

TEST_F(Together, EachClassKillsInTheArenaAndNowhereElse) {
    ann.sheet().bspeed = 29;
    ann.sheet().intelligence = 6;
    // Tells whether the wanted thing happened within 120 frames. The aim is taken once, so Bob has
    // to stand still. The button is released on failure too, so that the next attack starts with a
    // fresh press.
    const auto attack_until = [&](const std::function<bool()>& done) {
        ann.point_at(bob.player().position);
        ann.press_button();
        const bool happened = bob.run_until(done, 120);
        ann.release_button();
        return happened;
    };
    const auto hurt = [&] { return bob.sheet().hp < 100; };
    for (const auto character : {CharacterClass::wizard, CharacterClass::paladin,
                                 CharacterClass::archer, CharacterClass::barbarian}) {
        ann.sheet().character = character;
        // Bob stands 50 to Ann's right here and in the arena alike, so reach cannot explain why
        // only the arena's attacks hurt.
        meet(room::rm_game, {460, 464}, {510, 464});
        EXPECT_FALSE(attack_until(hurt));

        meet(room::rm_pvp_room, {1230, 350}, {1280, 350});
        EXPECT_TRUE(attack_until(hurt));
        // The run stopped at the first frame with health below 100, so this is a single hit: 100 -
        // 12 = 88, the same for each class.
        EXPECT_EQ(bob.sheet().hp, 88);
        // Death shows as Bob's return to town with full health. The next class needs that, because
        // the check for a hurt Bob compares with 100.
        EXPECT_TRUE(attack_until([&] { return bob.room() == room::rm_mid_town; }));
        EXPECT_EQ(bob.sheet().hp, 100);
        EXPECT_EQ(ann.sheet().hp, 100);
    }
}

TEST_F(Together, MeteorsHurtInTheArenaAndAPotionHeals) {
    ann.sheet().character = CharacterClass::wizard;
    meet(room::rm_pvp_room, {1100, 350}, {1200, 350});
    ann.tap(Key::r);
    ann.click(bob.player().position);
    ASSERT_TRUE(bob.run_until([&] { return bob.sheet().hp < 100; }, 200));
    // One meteor takes 4, and the run ended on the first that hit.
    EXPECT_EQ(bob.sheet().hp, 96);
    bob.run(3);
    EXPECT_GT(ann.count(Object::damage_indicator), 0);

    // The meteors must be gone before Bob drinks, or another hit could lower his health after the
    // potion.
    bob.run(200);
    EXPECT_EQ(bob.count(Object::wizard_metor_skill), 0);
    bob.tap(Key::digit1);
    EXPECT_EQ(bob.sheet().hp, 100);
    EXPECT_EQ(bob.sheet().health_pots, 9);
}

TEST_F(Together, EachSkillKillsASharedEnemyForBothAndRewardsItsKiller) {
    CharacterSheet& sheet = ann.sheet();
    // The experience limit lies far above the 10 that a frog gives, and the mana is ample for
    // every cast.
    sheet.maxexpr = sheet.mana = 1e6;
    sheet.pow = sheet.intelligence = 100;
    sheet.bspeed = 299;
    for (const auto character :
         {CharacterClass::archer, CharacterClass::wizard, CharacterClass::barbarian}) {
        sheet.character = character;
        // Cleared for each class, so that the 10 expected below is one frog's reward and not a
        // running sum.
        sheet.expr = 0;
        meet(room::rm_game, {450, 464}, {450, 400});
        // Bob's game creates the frog and Ann kills it, so the reward has to go to the killer and
        // not to the one who made the enemy.
        bob.world().create_shared(Object::frog, {512, 464}, client::is_full);
        bob.run(3);
        ASSERT_EQ(ann.count(Object::frog), 1);

        // Meteors fall at random about the mark, and may all miss a frog that hops away.
        const int casts = character == CharacterClass::wizard ? 3 : 1;
        bool fell = false;
        for (int cast = 0; cast < casts && !fell; ++cast) {
            // Each cast starts from a default skill state, whatever the last cast or class left
            // behind.
            ann.world().skill = {};
            ann.tap(Key::r);
            if (character != CharacterClass::barbarian) {
                // No orb leaves in so short a click, but a skill arrow does.
                sheet.bspeed = character == CharacterClass::archer ? 299 : 0;
                ann.click(ann.the(Object::frog).position);
            }
            fell = bob.run_until([&] { return bob.count(Object::frog) == 0; }, 200);
        }
        EXPECT_TRUE(fell);
        EXPECT_EQ(ann.count(Object::frog), 0);
        EXPECT_EQ(sheet.expr, 10);
        EXPECT_EQ(bob.sheet().expr, 0);
    }
}

TEST_F(Together, EnemiesPassToWhoeverStays) {
    ann.teleport(room::rm_field_1, {64, 320});
    ann.run(2 * 180 + 10);
    bob.teleport(room::rm_field_1, {64, 320});
    bob.run(5);
    // Ownership is asked of that member's own client, so an enemy standing in both games counts
    // only for the one who owns it.
    const auto owned_by = [](Member& game) {
        int owned = 0;
        game.stage().for_each(Object::enemy, [&](const platform::Instance& enemy) {
            owned += game.client().instances.orx_instance_is_owner(enemy);
        });
        return owned;
    };
    EXPECT_EQ(bob.count(Object::enemy), 4);
    EXPECT_EQ(owned_by(bob), 0);

    // Ann owned the enemies when Bob came. As she walks out they pass to him and vanish from her
    // game.
    ASSERT_TRUE(ann.walk_to(ann.the(Object::passage_mid_field1).box().centre()));
    bob.run(5);
    EXPECT_EQ(ann.count(Object::enemy), 0);
    EXPECT_EQ(owned_by(bob), 4);

    // The passage is looked up again in the room she is now in, and leads her back to the field.
    ASSERT_TRUE(ann.walk_to(ann.the(Object::passage_mid_field1).box().centre()));
    ann.run(60);
    EXPECT_EQ(ann.count(Object::enemy), 4);
    EXPECT_LT(base::distance(ann.the(Object::frog).position, bob.the(Object::frog).position), 16);

    // Leaving the game altogether hands the enemies over just as leaving the room does.
    party.leave(bob);
    ann.run(5);
    EXPECT_EQ(owned_by(ann), 4);
}

TEST_F(Together, AnEnemyThatLandedInAWallIsSeenThereByAll) {
    ann.teleport(room::rm_field_1, {64, 320});
    ann.run(180 + 10);
    platform::Instance& frog = ann.the(Object::frog);
    frog.position = ann.the(Object::wall).box().centre();
    ann.run(3);
    bob.teleport(room::rm_field_1, {64, 320});
    bob.run(30);
    // Compares with where Ann's frog is now, through the reference, and not with the centre of the
    // wall.
    EXPECT_LT(base::distance(bob.the(Object::frog).position, frog.position), 2);
}

}  // namespace
}  // namespace world
