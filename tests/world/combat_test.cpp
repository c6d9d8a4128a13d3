/*
 * Plays out fights in an arena step by step: projectiles, damage, rewards, and the wandering and
 * spawning of enemies. The fixture enters as a paladin, and its helpers put projectiles, enemies
 * and obstacles straight onto the stage, mostly around one shared spot. Table loops that reuse the
 * spot have to clear away what would disturb the next row.
 */
#include <gmock/gmock.h>

#include "games/solo_game.h"
#include "world/combat/enemy.h"
#include "world/combat/projectiles.h"

namespace world {
namespace {

using games::SoloGame;

constexpr Vec2 spot{400, 300};

class Combat : public testing::Test {
protected:
    Combat() { game.enter_arena(CharacterClass::paladin); }

    void shoot(ObjectId projectile, Vec2 from = spot) {
        launch(game.world(), projectile, from, 0, 0);
    }
    Enemy& put(ObjectId enemy) { return *game.stage().create<Enemy>(enemy, spot); }
    // The mask is relative to the object's position, so the area's corner becomes the position and
    // the mask starts at the origin.
    void build(ObjectId obstacle, const Rect& area) {
        game.stage().create(obstacle, area.top_left())->mask = Rect::at({}, area.size());
    }

    /// The number of the step in which the last one goes.
    int lifetime(ObjectId object) {
        int steps = 0;
        // The limit turns an object that does not end into a wrong count instead of a hang.
        for (; game.count(object) > 0 && steps < 1000; ++steps) game.run();
        return steps;
    }

    SoloGame game;
};

TEST_F(Combat, ProjectilesThatTouchNothingLastTheirTime) {
    const std::pair<ObjectId, int> cases[] = {
        {Object::weapon_paladin, 10}, {Object::barbarian_axe, 10}, {Object::barbarian_skill, 17},
        {Object::archer_arrow, 20},   {Object::arrow_skill, 20},   {Object::wizard_orb, 25},
    };
    for (const auto& [projectile, steps] : cases) {
        shoot(projectile);
        EXPECT_EQ(lifetime(projectile), steps) << object_name(projectile);
        EXPECT_EQ(game.client().instances.Xandor_instanceN(), 0);
    }
    for (const ObjectId spark : {Object::arrow_part1, Object::arrow_part2, Object::arrow_part3}) {
        EXPECT_EQ(game.count(spark), 0);
    }
}

TEST_F(Combat, WhatStopsAProjectile) {
    build(Object::low_wall, {440, 0, 470, 768});
    build(Object::wall, {600, 0, 630, 768});
    shoot(Object::archer_arrow);
    // In the open the arrow lasts 20 steps; ending after 10 shows that the wall at 600 stopped it
    // and the low wall at 440 did not.
    EXPECT_EQ(lifetime(Object::archer_arrow), 10);

    shoot(Object::archer_arrow, {1400, 300});
    EXPECT_EQ(lifetime(Object::archer_arrow), 20);
    shoot(Object::barbarian_axe, {1420, 300});
    EXPECT_EQ(lifetime(Object::barbarian_axe), 1);

    shoot(Object::barbarian_skill);
    shoot(Object::barbarian_skill);
    shoot(Object::wizard_orb);
    EXPECT_EQ(lifetime(Object::wizard_orb), 1);
    EXPECT_EQ(game.count(Object::barbarian_skill), 2);
}

TEST_F(Combat, EachAttackDealsItsDamage) {
    struct Case {
        ObjectId projectile;
        double plain;
        double critical;
    };
    // A critical hit adds the plain 12 once more and does not double a skill: the arrow skill goes
    // from 62 to 74, not to 124. The orb deals 10 either way.
    const Case cases[] = {
        {Object::weapon_paladin, 12, 24},  {Object::archer_arrow, 12, 24},
        {Object::arrow_skill, 62, 74},     {Object::barbarian_axe, 12, 24},
        {Object::barbarian_skill, 42, 54}, {Object::wizard_orb, 10, 10},
    };
    game.sheet().intelligence = 5;
    for (const Case& each : cases) {
        // A chance of 0 or 100 takes luck out of the result.
        for (const double crit : {0, 100}) {
            game.sheet().crit = crit;
            Enemy& enemy = put(Object::squirel);
            shoot(each.projectile, spot - Vec2{20, 0});
            game.run(3);
            EXPECT_EQ(216 - enemy.enemy_hp(), crit == 0 ? each.plain : each.critical)
                << object_name(each.projectile);
            enemy.destroy();
        }
    }
}

TEST_F(Combat, AHitSplashShowsEveryOneOfItsTwelvePictures) {
    put(Object::squirel);
    shoot(Object::weapon_paladin, spot - Vec2{20, 0});
    ASSERT_TRUE(game.run_until([&] { return game.count(Object::fx_splash) > 0; }, 5));
    std::vector<double> shown;
    // The picture is read before each step, and the limit of 20 ends the loop should the splash
    // stay.
    for (; game.count(Object::fx_splash) > 0 && shown.size() < 20; game.run()) {
        shown.push_back(game.the(Object::fx_splash).image_index);
    }
    EXPECT_THAT(shown, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
}

TEST_F(Combat, AnotherPlayersProjectileEndsWithoutHarm) {
    const Enemy& enemy = put(Object::bat);
    game.stage().create<client::SharedInstance>(Object::wizard_orb, spot)->owner = 7;
    game.run();
    EXPECT_EQ(enemy.enemy_hp(), 94);
    EXPECT_EQ(game.count(Object::wizard_orb), 0);
}

TEST_F(Combat, MeteorsHurtOnlyNearTheTargetArea) {
    // The meteor starts at the same place beside the frog both times; only the target area moves,
    // so the area alone decides between 0 and 4.
    for (const auto& [area, damage] : {std::pair{Vec2{900, 600}, 0}, {spot + Vec2{160, 0}, 4}}) {
        Enemy& enemy = put(Object::frog);
        game.stage().create(Object::wizard_meteor_range, area);
        game.world().create_shared(Object::wizard_metor_skill, spot - Vec2{12, 0}, client::is_full);
        game.run();
        EXPECT_EQ(126 - enemy.enemy_hp(), damage);
        game.teleport(room::rm_pvp_room, {704, 384});
        game.stage().destroy_all(Object::solid);
    }
}

TEST_F(Combat, AKillIsRewardedOnceAndDropsLootOneTimeInTen) {
    struct Case {
        ObjectId enemy;
        double experience;
        std::array<ObjectId, 2> loot;
    };
    const Case cases[] = {
        {Object::bat, 10, {Object::item_bat_wing, Object::item_bat_tongue}},
        {Object::squirel, 50, {Object::item_leaf, Object::item_garlet}},
        {Object::frog, 10, {Object::item_clover, Object::item_pou}},
    };
    constexpr int kills = 200;
    // 216 is the health of the toughest enemy here, so a single axe kills. The high maxexpr keeps
    // a level-up from using up experience, as 200 squirels bring 10000.
    game.sheet().pow = 216;
    game.sheet().maxexpr = 1e6;
    for (const Case& each : cases) {
        game.sheet().expr = 0;
        for (int kill = 0; kill < kills; ++kill) {
            put(each.enemy);
            // Two axes reach the same enemy in one step; a reward given for each would double the
            // experience.
            shoot(Object::barbarian_axe);
            shoot(Object::barbarian_axe);
            game.run();
            // A leftover axe would hit the next enemy put on the spot.
            game.stage().destroy_all(Object::barbarian_axe);
        }
        EXPECT_EQ(game.sheet().expr, kills * each.experience);
        // Each item is expected 20 times in 200 kills, and the margin lets chance range from 8 to
        // 32.
        for (const ObjectId item : each.loot) EXPECT_NEAR(game.count(item), kills / 10, 12);
    }
}

TEST_F(Combat, AnEnemyWandersWithinItsPen) {
    const Rect pen = Rect::around(spot, {120, 120});
    // The obstacles lie just outside the pen, high ones at the sides and low ones above and below,
    // so both kinds have to hold the enemy.
    build(Object::wall, {pen.left - 20, pen.top, pen.left, pen.bottom});
    build(Object::wall, {pen.right, pen.top, pen.right + 20, pen.bottom});
    build(Object::low_wall, {pen.left, pen.top - 20, pen.right, pen.top});
    build(Object::low_wall, {pen.left, pen.bottom, pen.right, pen.bottom + 20});
    const Enemy& enemy = put(Object::bat);
    std::set<double> directions;
    for (int frame = 0; frame < 2000; ++frame) {
        game.run();
        ASSERT_TRUE(pen.contains(enemy.position));
        if (enemy.speed() > 0) directions.insert(enemy.direction());
    }
    // The set is sorted, so the order in which the enemy took the directions does not matter.
    EXPECT_THAT(directions, testing::ElementsAre(0, 90, 180, 270));
}

TEST_F(Combat, ASpawnerTopsUpOneOfEachKindEveryThreeSeconds) {
    for (int placed = 0; placed < 2; ++placed) put(Object::squirel);
    game.stage().create(Object::spawner_field_1);
    game.run(179);
    EXPECT_EQ(game.count(Object::enemy), 2);
    game.run(1);
    EXPECT_EQ(game.count(Object::enemy), 4);
    game.run(9 * 180);
    // Ten rounds have passed, yet the squirels only went from 2 to 3 and the frogs from 0 to 7, so
    // each kind stops at a limit of its own.
    EXPECT_EQ(game.count(Object::squirel), 3);
    EXPECT_EQ(game.count(Object::frog), 7);
}

TEST(Spawner, GivesUpWhereNoPointWillDo) {
    platform::Assets assets = support::game_assets();
    platform::Room& cell = assets.rooms[to_number(room::rm_game)];
    cell.size = {300, 300};
    // The wall in the middle of so small a room leaves no fitting point, and a search without an
    // end would hang the test.
    cell.placements = {{"play_kit"}, {"wall", {150, 150}}, {"enemy_spawner"}};
    SoloGame game({}, assets);
    game.enter_world();
    game.run(400);
    EXPECT_EQ(game.count(Object::enemy), 0);
}

}  // namespace
}  // namespace world
