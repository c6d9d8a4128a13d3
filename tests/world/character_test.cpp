/*
 * Checks how a character is loaded, repaired, saved and levelled up in a running solo game. The
 * tests hand a save to enter_world, let the game run and look at what it has stored again, so
 * loading and saving are tested together. A save maps keys of the form section>key to values, and
 * what it leaves out is filled in on loading.
 */
#include <limits>

#include <gmock/gmock.h>

#include "games/solo_game.h"
#include "support/allocations.h"

namespace world {
namespace {

using games::Save;
using games::SoloGame;

constexpr double infinity = std::numeric_limits<double>::infinity();

// Serves both as the expected state after a useless save and as the list of keys that the first
// two tests go through, so a key not listed here is covered by neither.
const Save new_character = {
    {"Character>char", 0},
    {"Health>hp", 100},
    {"Health>maxhp", 100},
    {"Mana>mana", 38},
    {"Mana>maxmana", 38},
    {"EXP>expr", 0},
    {"EXP>maxexpr", 10},
    {"Level>lvl", 1},
    {"Position>X", 512},
    {"Position>Y", 464},
    {"Room>rm", 2},
    {"Stats>Power", 12},
    {"Stats>Vitality", 0},
    {"Stats>Intelligence", 1},
    {"Stats>Speed", 0},
    {"Stats>Critical", 0},
    {"Stats>Points", 10},
    {"Stats>Pow_Points", 1},
    {"Stats>Vit_Points", 1},
    {"Stats>Int_Points", 1},
    {"Stats>Speed_Points", 1},
    {"Stats>Crit_Points", 1},
    {"Weapon>weapon_equip", 0},
    {"Armor>armor_equip", -1},
    {"Acce>acce_equip", -1},
    {"Shoes>shoes_equip", -1},
    {"Health_Potion>health_pots", 10},
    {"Mana_Potion>mana_pots", 10},
};

void expect_saved(SoloGame& game, const Save& expected) {
    for (const auto& [key, value] : expected) {
        const auto split = key.find('>');
        EXPECT_EQ(game.saved(key.substr(0, split), key.substr(split + 1)).to_text(),
                  value.to_text())
            << key;
    }
}

TEST(Save, WhatIsMissingOrNoFiniteNumberLoadsAsItsDefault) {
    // Each fault is put under every key at once, and the absent one leaves the save empty. A
    // number held as text counts as a fault too.
    const std::optional<base::Value> faults[] = {std::nullopt, "3", infinity, std::nan("")};
    for (const auto& fault : faults) {
        Save save;
        for (const auto& entry : new_character) {
            if (fault) save[entry.first] = *fault;
        }
        SoloGame game;
        game.enter_world(save);
        expect_saved(game, new_character);
    }
}

TEST(Save, EveryKeyComesBackAsItWasStored) {
    Save save = new_character;
    double distinct = 20;
    // Counting up gives each key a value of its own, so two keys that were swapped would show.
    // Character and room are then set to valid numbers, since others would be replaced on loading.
    for (auto& entry : save) entry.second = distinct += 1;
    save["Character>char"] = 3;
    save["Room>rm"] = to_number(room::rm_pvp_room);
    save["Position>X"] = 1280;
    save["Position>Y"] = 350;
    SoloGame game;
    game.enter_world(save);
    EXPECT_EQ(game.room(), room::rm_pvp_room);
    expect_saved(game, save);
}

TEST(Save, OddValuesAreMadeGood) {
    // A missing maximum is taken from the current value (50 gives 50), while a negative current
    // value is filled up from the maximum (-3 of 140 gives 140).
    const std::pair<Save, Save> cases[] = {
        {{{"Health>hp", 50}, {"Mana>mana", 7}}, {{"Health>maxhp", 50}, {"Mana>maxmana", 7}}},
        {{{"Health>hp", -3}, {"Health>maxhp", 140}}, {{"Health>hp", 140}, {"Room>rm", 2}}},
        {{{"Character>char", 5}}, {{"Character>char", 0}}},
        {{{"Character>char", -1}}, {{"Character>char", 0}}},
        {{{"Room>rm", 0}}, {{"Room>rm", 2}}},
        {{{"Room>rm", 1}}, {{"Room>rm", 2}}},
        {{{"Room>rm", 12}}, {{"Room>rm", 2}}},
    };
    for (const auto& [stored, expected] : cases) {
        SoloGame game;
        game.enter_world(stored);
        expect_saved(game, expected);
    }
}

TEST(Save, NeverPairsARoomWithAPositionOfAnother) {
    SoloGame game;
    game.enter_world(
        {{"Room>rm", to_number(room::rm_mid_town)}, {"Position>X", 512}, {"Position>Y", 700}});
    game.press(Key::s);
    for (int frame = 0; frame < 20; ++frame) {
        // Room and position have to change in the same frame; a Y of 700 stored with the lower
        // town would mix the old place with the new room.
        const bool below = game.saved("Room", "rm").real() == to_number(room::rm_lower_town);
        EXPECT_EQ(game.saved("Position", "Y").real() < 200, below) << frame;
        EXPECT_EQ(game.saved("Position", "X").real(), below ? 528 : 512) << frame;
        game.run();
    }
    // Without this the loop would also pass for a character that stayed in the first room.
    EXPECT_EQ(game.room(), room::rm_lower_town);
}

TEST(Save, StandingStillAllocatesNothingAndSendsNoStorageMessage) {
    SoloGame game;
    game.enter_world({{"Character>char", 1}, {"Room>rm", to_number(room::rm_main_town)}});
    game.run(400);
    game.line.take_sent();
    game.run(400);
    EXPECT_THAT(game.line.take_sent(), testing::Each(testing::Not(testing::AnyOf(
                                           wire::MSG_INI_PLAYER_WRITE, wire::MSG_INI_GAME_WRITE))));

    // Counted from here because the check above may allocate memory itself.
    const auto before = support::allocation_count();
    game.run(200);
    EXPECT_EQ(support::allocation_count(), before);
}

TEST(Levels, OneIsGainedInAStep) {
    // The first level costs the default maxexpr of 10 and leaves 75 - 10 = 65. That covers the
    // next 60 as well, but the second level comes in a later step and leaves 5.
    for (const auto& [character, health] : {std::pair{2, 108}, std::pair{4, 118}}) {
        SoloGame game;
        game.enter_world({{"Character>char", character}, {"EXP>expr", 75}});
        expect_saved(game, {{"Level>lvl", 2},
                            {"EXP>expr", 65},
                            {"EXP>maxexpr", 60},
                            {"Health>hp", health},
                            {"Health>maxhp", health},
                            {"Mana>mana", 42},
                            {"Mana>maxmana", 42},
                            {"Stats>Points", 20}});
        EXPECT_EQ(game.count(Object::fx_level_up), 1);
        game.run(5);
        expect_saved(game, {{"Level>lvl", 3}, {"EXP>expr", 5}});
    }
}

TEST(Levels, AtTheCapTheGainsStillCome) {
    SoloGame game;
    // The experience just meets the default maxexpr of 10, so the points rise from 10 to 20 while
    // the level stays.
    game.enter_world({{"Level>lvl", 300}, {"EXP>expr", 10}});
    game.run();
    expect_saved(game, {{"Level>lvl", 300}, {"Stats>Points", 20}});
}

TEST(Version, OnlyAnAdministratorSetsIt) {
    SoloGame game;
    game.enter_world();
    const auto version = [&] {
        return game.client().storage.orx_ini_game_read("Updates", "version").real();
    };
    game.tap(Key::numpad3);
    EXPECT_EQ(version(), 1);
    game.make_admin();
    game.run();
    game.tap(Key::numpad3);
    game.tap(Key::numpad5);
    EXPECT_EQ(version(), 3);
}

}  // namespace
}  // namespace world
