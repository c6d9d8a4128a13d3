// These leave pictures of the HUD, the panels and the shop, for a person to judge.
#include <gmock/gmock.h>

#include "games/loot.h"
#include "games/party.h"

namespace world {
namespace {

constexpr Colour glyph_ink = Colour::from_rgb(0xFBF6EA);

struct Screen {
    std::string name;
    support::RigSetup setup;
};

// Runs once for each entry of the suite at the end. The party stands before the member because the
// member is a reference into it. GetParam can already be read in these initialisers, as gtest sets
// the parameter before it builds the fixture.
struct Screens : testing::TestWithParam<Screen> {
    games::Party party;
    games::Member& game = party.join("Annika", GetParam().setup);

    void picture(const std::string& name) { game.save_picture(GetParam().name + "_" + name); }

    /// How many pixels of that colour the picture has in an area of the overlay.
    int pixels(Colour colour, const Rect& area) {
        const platform::Image image = game.screenshot();
        const platform::Display& display = game.current_runtime().display;
        // Areas are given in overlay units and mapped to window pixels here, so the same numbers
        // serve every display size. The right and bottom edges are left out.
        const Vec2 from = display.overlay_to_window(area.top_left());
        const Vec2 to = display.overlay_to_window(area.bottom_right());
        int count = 0;
        for (int y = base::nearest(from.y); y < to.y; ++y) {
            for (int x = base::nearest(from.x); x < to.x; ++x) {
                count += image.at(x, y).colour() == colour;
            }
        }
        return count;
    }
    bool shows_health() { return pixels(glyph_ink, Rect::around({130, 42}, {60, 10})) > 0; }
    bool shows_top_player(int row) {
        // Row 0 is centred at y 96 and row 1 at y 120.
        const Vec2 centre{game.world().overlay_size().x / 2, 96.0 + 24 * row};
        return pixels(base::yellow, Rect::around(centre, {200, 10})) > 0;
    }
    bool shows_first_count() { return pixels(glyph_ink, Rect::at({76, 102}, {8, 14})) > 0; }

    void dress() {
        CharacterSheet& sheet = game.sheet();
        // The assignment replaces the whole sheet, so fields not named here fall back to their
        // defaults.
        sheet = {.character = CharacterClass::wizard, .hp = 640, .maxhp = 1000, .expr = 6};
        sheet.lvl = sheet.up_points = 112;
        sheet.crit = 100;
        sheet.crit_points = 51;
        sheet.equipment_acce = sheet.equipment_armor = 3;
        for (int slot = 0; slot < 12; ++slot) {
            // Gives every slot its own object and a growing number: slot 0 gets id 62 and 1, slot
            // 3 gets id 68 and 28, slot 11 gets id 84 and 1332. The pictures so show numbers of
            // one to four digits.
            games::fill_slot(game, slot, ObjectId{62 + 2 * slot}, 1 + slot * slot * slot);
        }
    }
};

TEST_P(Screens, ShowTheHudOrOnePanel) {
    dress();
    game.teleport(room::rm_upper_town, {512, 600});
    // The camera is set down together with the player, so the view need not travel before the
    // picture is taken.
    game.player().position = game.the(Object::camera).position =
        game.the(Object::buy_silver_ring).position - Vec2{20, 0};
    // An alarm of 1 goes off within the 20 frames run below.
    game.the(Object::high_score).set_alarm(0, 1);
    game.stage().destroy_all(Object::map_indicator);
    game.run(20);
    picture("shop");
    EXPECT_TRUE(shows_health());

    for (const auto& [key, name] :
         {std::pair{Key::c, "status"}, {Key::h, "top_players"}, {Key::i, "inventory"}}) {
        game.tap(key);
        picture(name);
        // An open panel takes the place of the HUD's health. Escape at the end of each round
        // closes the panel, so the next key starts from the plain HUD.
        EXPECT_FALSE(shows_health()) << name;
        EXPECT_EQ(shows_top_player(0), key == Key::h) << name;
        // Annika is the only player in the party, so the second row stays empty.
        EXPECT_FALSE(shows_top_player(1)) << name;
        EXPECT_EQ(shows_first_count(), key == Key::i) << name;
        game.tap(Key::escape);
    }
}

// The name becomes both the test's suffix and the start of its picture files, such as 768_shop, so
// it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Each, Screens,
                         testing::Values(Screen{"touch", games::touch({.pixels = true})},
                                         Screen{"768", {.pixels = true, .display = {1366, 768}}},
                                         Screen{"1080", {.pixels = true}},
                                         Screen{"2160", {.pixels = true, .display = {3840, 2160}}}),
                         [](const auto& each) { return each.param.name; });

}  // namespace
}  // namespace world
