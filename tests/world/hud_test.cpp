/*
 * Plays the HUD through simulated keys, clicks and messages, then reads back panel flags, the
 * character sheet, counts of instances, texts and screenshots. The fixture enters the arena as an
 * archer before each of its tests; tests that need pixels or another setup build their own game.
 * Input and state set by hand take effect as frames run, so the number of frames between an action
 * and its check is part of what is tested.
 */
#include <set>

#include <gmock/gmock.h>

#include "games/loot.h"
#include "support/allocations.h"
#include "world/hud/indicators.h"

namespace world {
namespace {

using games::SoloGame;

// Ties a key to the flag it opens, read through a pointer to member. A new row is picked up by the
// loops below, but the sum of flags in OnlyOnePanelOpensAtATime names its panels itself and has to
// be extended by hand.
struct PanelKey {
    Key key;
    base::Member<Panels, bool> open;
};

constexpr PanelKey panel_keys[] = {{Key::c, &Panels::open_stat},
                                   {Key::h, &Panels::open_high_score},
                                   {Key::i, &Panels::open_inventory}};

struct Hud : testing::Test, SoloGame {
    Hud() { enter_arena(CharacterClass::archer); }

    // Looks before it runs each frame, so an object that is already gone gives 0. A result of 100
    // is the cap and means that the object may still be there.
    int frames_until_gone(ObjectId object) {
        int frames = 0;
        for (; count(object) > 0 && frames < 100; ++frames) run();
        return frames;
    }
};

TEST_F(Hud, APanelOpensWithItsKeyAndClosesWithItEscOrBackspace) {
    for (const auto& [key, open] : panel_keys) {
        for (const Key closer : {key, Key::escape, Key::backspace}) {
            tap(key);
            EXPECT_TRUE(world().panels.*open);
            // The sticks are taken away while a panel is open and have to be back as soon as it
            // closes.
            EXPECT_EQ(count(Object::touch_sticks), 0);
            EXPECT_EQ(count(Object::high_score_display), key == Key::h ? 1 : 0);
            tap(closer);
            EXPECT_FALSE(world().panels.any_open());
            EXPECT_EQ(count(Object::touch_sticks), 1);
            EXPECT_EQ(count(Object::high_score_display), 0);
        }
    }
}

TEST_F(Hud, OnlyOnePanelOpensAtATime) {
    for (const PanelKey& first : panel_keys) {
        tap(first.key);
        // With the first panel still open, the other keys must neither open their own panel nor
        // close the first.
        for (const PanelKey& other : panel_keys) {
            if (other.key != first.key) tap(other.key);
            EXPECT_EQ(world().panels.*other.open, other.key == first.key);
        }
        tap(Key::escape);
    }

    // All the keys go down before a single frame runs, so each of them finds no panel open from an
    // earlier frame. One must still win; which one is left open here.
    for (const PanelKey& panel : panel_keys) press(panel.key);
    run();
    const Panels& panels = world().panels;
    EXPECT_EQ(panels.open_stat + panels.open_high_score + panels.open_inventory, 1);
}

TEST_F(Hud, TypingWorksNeitherPanelsNorTheSkill) {
    tap(Key::enter);
    ASSERT_TRUE(client().chat.orx_chat_istyping());
    for (const Key key : {Key::c, Key::h, Key::i, Key::r}) {
        tap(key);
        EXPECT_FALSE(world().panels.any_open());
    }
    EXPECT_FALSE(world().skill.any_armed());
}

TEST_F(Hud, RSwitchesTheOwnClassSkillUnlessAPanelIsOpen) {
    tap(Key::r);
    EXPECT_TRUE(world().skill.archer_skill);
    EXPECT_FALSE(world().skill.wizard_skill);

    // The R under the open panel has to be ignored altogether: the skill stays armed, and only the
    // R after closing turns it off.
    tap(Key::c);
    tap(Key::r);
    EXPECT_TRUE(world().skill.archer_skill);
    tap(Key::c);
    tap(Key::r);
    EXPECT_FALSE(world().skill.any_armed());

    // Without a class the key press is still noted in pressed_in, but there is no skill to arm.
    sheet().character = CharacterClass::none;
    tap(Key::r);
    EXPECT_TRUE(world().skill.pressed_in);
    EXPECT_FALSE(world().skill.any_armed());
}

TEST_F(Hud, APotionIsDrunkOnlyWhenItIsThereAndNeeded) {
    tap(Key::digit1);
    EXPECT_EQ(sheet().health_pots, 10);

    sheet().hp = sheet().mana = 5;
    // The first key is still down when the second is tapped, so holding one potion key must not
    // block the other. Mana rises by 33, from 5 to 38, and hit points end at the full 100, for one
    // potion each.
    press(Key::digit1);
    tap(Key::digit2);
    release(Key::digit1);
    EXPECT_EQ(sheet().hp, 100);
    EXPECT_EQ(sheet().mana, 38);
    EXPECT_EQ(sheet().health_pots, 9);
    EXPECT_EQ(sheet().mana_pots, 9);

    sheet().mana = 5;
    sheet().mana_pots = 0;
    tap(Key::digit2);
    EXPECT_EQ(sheet().mana, 5);

    // A count below nought, as a stored save may hold, is no potion either.
    sheet().health_pots = -1;
    sheet().hp = 5;
    tap(Key::digit1);
    EXPECT_EQ(sheet().hp, 5);
    EXPECT_EQ(sheet().health_pots, -1);
}

TEST_F(Hud, AListThatWasNeverAnnouncedRaisesNoError) {
    run(200);
    tap(Key::h);
    EXPECT_THAT(dialogs.take_errors(), testing::IsEmpty());
}

TEST(TopPlayers, ShowsTheFirstTenAsTheyStoodOnOpening) {
    SoloGame game({.pixels = true});
    game.enter_world();
    // The banner is removed so that nothing it draws can be counted among the rows.
    game.stage().destroy_all(Object::map_indicator);
    const std::uint32_t list = high_score_id;
    const auto announce = [&](int entries) {
        for (int i = 0; i < entries; ++i) {
            // Drawn as it is, the name would take a second line.
            game.line.to_game.send(wire::MSG_HIGHSCORE_ENTRY, list, "Name#Name", 7.0);
        }
        game.run(2);
    };
    // Counts the lines of the list by their yellow pixels. Rows are 24 px apart, and (y + 12) / 24
    // gives the pixels from y = 12 to 35 the number 1, those from 36 to 59 the number 2, so a row
    // counts once however many of its pixels are inked.
    const auto rows = [&] {
        const platform::Image image = game.screenshot();
        std::set<int> inked;
        for (int y = 0; y < image.size.height; ++y) {
            for (int x = 400; x < 660; ++x) {
                if (image.at(x, y).colour() == base::yellow) inked.insert((y + 12) / 24);
            }
        }
        return inked.size();
    };

    game.line.to_game.send(wire::MSG_HIGHSCORE_LIST, list, "Levels");
    announce(3);
    game.tap(Key::h);
    // These nine arrive while the panel is open and must not show, so 3 rows remain. Closing and
    // opening again takes the list anew: 12 entries, cut to 10.
    announce(9);
    EXPECT_EQ(rows(), 3);
    game.tap(Key::h);
    game.tap(Key::h);
    EXPECT_EQ(rows(), 10);
}

TEST_F(Hud, ADamageNumberShowsWhateverAPeerSent) {
    const std::pair<client::VariableMap, std::string> cases[] = {
        {{{"Damage", 70}}, "70"}, {{{"Damage", "a#b"}}, "a\\#b"}, {{}, "0"}};
    for (const auto& [variables, shown] : cases) {
        auto& copy = *stage().create<DamageIndicator>(Object::damage_indicator);
        copy.variable_map = &variables;
        // Raised by hand in place of a copy arriving from a peer. A number becomes its text, a #
        // is escaped so that it breaks no line, and a missing variable reads as 0.
        stage().user_event(copy, client::synced_variables_notice);
        EXPECT_EQ(copy.damage_str, shown);
    }
}

TEST_F(Hud, TextsAndBannersEndByThemselves) {
    show_loot(world(), {700, 300}, "Loot", base::white);
    // Loot text climbs 1 px a frame, from 300 to 250 in 50 frames, and goes with the next one. The
    // damage number below covers the same 50 px in 25 frames.
    run(50);
    EXPECT_EQ(the(Object::loot_indicator).position.y, 250);
    EXPECT_EQ(frames_until_gone(Object::loot_indicator), 1);

    show_damage(world(), {700, 300}, 12.5);
    run(25);
    EXPECT_EQ(the<DamageIndicator>(Object::damage_indicator).damage_str, "12.50");
    EXPECT_EQ(the(Object::damage_indicator).position.y, 250);
    EXPECT_EQ(frames_until_gone(Object::damage_indicator), 1);

    show_notice(world(), {}, "Notice");
    EXPECT_EQ(frames_until_gone(Object::notice_indicator), 50);

    teleport(room::rm_lower_town, {528, 100});
    EXPECT_EQ(the<Banner>(Object::map_indicator).text, "Culvert");
}

TEST_F(Hud, TheCursorFollowsThePointerAndShowsAClick) {
    const platform::Display& display = current_runtime().display;
    EXPECT_FALSE(display.system_cursor);
    click({600, 300});
    EXPECT_LT(distance(the(Object::cursor).position, {600, 300}), 1);
    EXPECT_EQ(display.cursor_sprite, sprite::spr_cursor_pressed);
    run();
    EXPECT_EQ(display.cursor_sprite, sprite::spr_cursor);
}

TEST(HudLabels, TheKeyLabelsStandClearOfTheIcons) {
    SoloGame game({.pixels = true});
    game.enter_arena(CharacterClass::wizard);
    game.stage().destroy_all(Object::map_indicator);
    game.run();
    const platform::Image image = game.screenshot();
    const platform::Display& display = game.current_runtime().display;
    const double width = game.world().overlay_size().x;
    // "[1]", "[2]" and "[R]" are white; the icons that they name stand 48 px from the edge.
    for (const double y : {96, 144, 192}) {
        // Sums the columns of the white pixels in a band around each label. Divided by their
        // number this gives the label's centre, which has to lie 75 px from the right edge.
        double columns = 0;
        int inked = 0;
        for (double dy = -10; dy <= 10; ++dy) {
            for (double x = width - 110; x < width - 20; ++x) {
                // The band is laid out in overlay units and the screenshot in window pixels, so
                // each point is converted before it is read.
                const Vec2 at = display.overlay_to_window({x, y + dy});
                if (image.at(base::nearest(at.x), base::nearest(at.y)).colour() != base::white) {
                    continue;
                }
                columns += x;
                ++inked;
            }
        }
        // Stops before the division below when no white pixel was found.
        ASSERT_GT(inked, 0) << y;
        EXPECT_NEAR(columns / inked, width - 75, 1.5) << y;
    }
}

TEST(HudAtRest, NoPanelAllocatesOrWritesToTheSave) {
    for (const support::RigSetup& setup : {support::RigSetup{}, games::touch()}) {
        SoloGame game(setup);
        game.enter_world({{"Character>char", 1},
                          {"Stats>Critical", 1234567},
                          {"Stats>Crit_Points", 1234567},
                          {"Health>hp", 123456789}});
        game.teleport(room::rm_upper_town, {512, 600});
        game.player().position = game.the(Object::equip_void_armor).position;
        games::fill_slot(game, 0, Object::item_leaf, 1000);
        game.stage().create(Object::item_poison_mushroom, game.player().position);

        // The leading Escape closes the panel of the round before, so each panel is measured
        // alone; the last round measures the HUD with none open.
        for (const Key key : {Key::c, Key::h, Key::i, Key::escape}) {
            game.tap(Key::escape);
            game.tap(key);
            // Lets whatever opening the panel allocates or sends happen first. The line is then
            // emptied before the count is taken, so both checks cover just the ten frames that
            // follow.
            game.run(120);
            game.line.take_sent();
            const std::uint64_t before = support::allocation_count();
            game.run(10);
            EXPECT_EQ(support::allocation_count(), before);
            EXPECT_THAT(game.line.take_sent(),
                        testing::Not(testing::Contains(wire::MSG_INI_PLAYER_WRITE)));
        }
    }
}

}  // namespace
}  // namespace world
