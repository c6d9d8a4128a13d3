/*
 * Checks how a character's numbers come about: points spent in the stat panel, bonuses from worn
 * equipment, and the health that results from both. Panel tests click through a running arena
 * game, while the equipment table calls apply_equipment on a bare sheet. The sheet is the state
 * they share, and tests change it directly to set up a case.
 */
#include <array>
#include <cmath>

#include <gmock/gmock.h>

#include "games/fixture_arena.h"
#include "games/solo_game.h"
#include "world/character/equipment.h"

namespace world {
namespace {

using games::SoloGame;
using testing::ElementsAre;

struct Status : testing::Test, SoloGame {
    Status() { enter_arena(CharacterClass::wizard); }

    /// Clicks the "+" that stands this far below the middle of the screen.
    void buy(double offset) { click_overlay(world().overlay_size() / 2 + Vec2{192, offset}); }
};

TEST_F(Status, EachStepCostsOneMoreAndNeedsTheOpenPanel) {
    buy(-92);
    EXPECT_EQ(sheet().up_points, 10);

    tap(Key::c);
    // The price starts at 1 and rises by 1, so 10 points pay for 1 + 2 + 3 + 4 and the fifth click
    // is refused. The wizard gains 8 pow a step, and the next price stands at 5.
    for (int click = 0; click < 5; ++click) buy(-92);
    EXPECT_EQ(sheet().pow, 12 + 4 * 8);
    EXPECT_EQ(sheet().pow_points, 5);
    EXPECT_EQ(sheet().up_points, 0);
}

TEST_F(Status, EachButtonRaisesItsOwnStat) {
    sheet().character = CharacterClass::barbarian;
    // Health starts below its maximum, so the test can see a step in vit raise the current value
    // too, from 50 to 62.
    sheet().hp = 50;
    tap(Key::c);
    for (const double offset : {-92, -58, -24, 10, 46}) buy(offset);

    const CharacterSheet& s = sheet();
    EXPECT_THAT((std::array{s.pow, s.vit, s.intelligence, s.bspeed, s.crit}),
                ElementsAre(14, 1, 2, 1, 2));
    EXPECT_THAT((std::array{s.hp, s.maxhp, s.mana, s.maxmana}), ElementsAre(62, 112, 44, 44));
    EXPECT_THAT(
        (std::array{s.pow_points, s.vit_points, s.int_points, s.speed_points, s.crit_points}),
        testing::Each(2));
    EXPECT_EQ(s.up_points, 5);
}

TEST(Equipment, TheBonusesFollowFromWhatIsWornNow) {
    struct Case {
        double armor, shoes, accessory;
        std::array<double, 5> pow_vit_int_spd_crit;
    };
    // From the third row to the fourth, shoes 4 overwrite pow 1 with 23, vit 500 with -50 and crit
    // 1 with 5, while int 20 and speed 10 stay from the armor. The last two rows hold numbers that
    // stand for no item and must give zeros.
    const Case cases[] = {
        {-1, -1, 1, {2, 0, 0, 2, 5}},
        {-1, -1, 2, {0, 300, 0, 0, 0}},  // Nothing is left of the ring before.
        {6, -1, -1, {1, 500, 20, 10, 1}},
        {6, 4, -1, {23, -50, 20, 10, 5}},  // Assigned, not added.
        {6, 4, 9, {23, -50, 200, 10, 5}},
        {8, 0.5, 1e300, {}},
        {-2, std::nan(""), 12, {}},
    };
    // One sheet serves all rows, so a bonus left over from the row before would show.
    CharacterSheet s;
    for (const Case& worn : cases) {
        s.equipment_armor = worn.armor;
        s.equipment_shoes = worn.shoes;
        s.equipment_acce = worn.accessory;
        apply_equipment(s);
        EXPECT_EQ((std::array{s.eq_pow, s.eq_vit, s.eq_int, s.eq_spd, s.eq_crit}),
                  worn.pow_vit_int_spd_crit);
    }
}

TEST_F(Status, APlayerWhoLivesOnARingSurvivesAChangeOfRoom) {
    sheet().equipment_acce = 2;
    // Ring 2 gives 300 vit, so the total is -100 + 300 = 200. Judging the player by hp alone on
    // entering the room would count them dead.
    sheet().hp = -100;
    teleport(room::rm_upper_town, {512, 600});
    run(3);
    EXPECT_EQ(room(), room::rm_upper_town);
    EXPECT_EQ(sheet().total_hp, 200);
}

TEST(StatAdder, GivesNothingAndGoes) {
    const platform::Assets assets = games::arena_with({{"stat_adder"}});
    SoloGame game({}, assets);
    game.enter_arena(CharacterClass::wizard);
    EXPECT_EQ(game.count(Object::stat_adder), 0);
    EXPECT_EQ(game.sheet().pow, 12);
}

}  // namespace
}  // namespace world
