// What keeps its place on the screen takes presses and releases where it was drawn, also while the
// player walks and the view glides after the player, and when a passage has moved it to a new room.
#include <gmock/gmock.h>

#include "games/fixture_arena.h"
#include "games/loot.h"
#include "inventory/window.h"

namespace world {
namespace {

using games::SoloGame;

constexpr ObjectId pebble{300};
constexpr ObjectId leaf = Object::item_leaf;
constexpr Vec2 heap{800, 450};

const platform::Assets& fixture() {
    static const platform::Assets assets = games::arena_with(
        {{"game_controller"}, {"inventory_box", {0, 160}}, {"pebble", heap}, {"pebble", heap}});
    return assets;
}

struct Game : SoloGame {
    Game() : SoloGame({}, fixture()) {
        games::inventory_of(*this).holding.define_liftable(
            {.id = pebble, .name = "pebble", .sprite = sprite::spr_rock});
        enter_arena(CharacterClass::paladin);
    }
};

/// A point just within the right edge, the side that a view gliding to the right leaves behind.
Vec2 within_right_edge(Game&, const Rect& drawn) {
    return {drawn.right - 1, drawn.centre().y};
}

/// The holding box's start point, (0, 160), and the step that it stands from the view's corner.
Vec2 holding_box_place(Game&) {
    return {270, 300};
}

/// Where the status panel draws the "+" of Pow.
Vec2 pow_button_place(Game& game) {
    return game.world().overlay_size() / 2 + Vec2{192, -92};
}

struct Target {
    std::string name;
    ObjectId object;
    /// Where the game draws it, from the view's top-left corner.
    Vec2 (*place)(Game&);
    void (*prepare)(Game&);
    /// Where the hand acts, given the drawn area.
    Vec2 (*point)(Game&, const Rect&);
    bool release;
    bool (*took_it)(Game&);
};

const Target targets[] = {
    {.name = "drop_target",
     .object = Object::item_dropslot,
     .place = [](Game&) { return inventory::drop_target_place; },
     .prepare =
         [](Game& game) {
             games::fill_slot(game, 0, leaf, 1);
             game.tap(Key::i);
             games::take_out(game, 0);
         },
     // The dragged leaf, its box 2 px right of the drawn frame, is within reach of it.
     .point =
         [](Game& game, const Rect& drawn) {
             const platform::Instance& item = game.the(leaf);
             return Vec2{drawn.right + 2 + item.position.x - item.box().left, drawn.centre().y};
         },
     .release = true,
     .took_it = [](Game& game) { return games::units(game, leaf) == 0 && game.count(leaf) == 1; }},
    {.name = "take_out_target",
     .object = Object::item_drop7,
     .place = [](Game&) { return inventory::slot_place(6); },
     .prepare =
         [](Game& game) {
             games::fill_slot(game, 6, leaf, 2);
             game.tap(Key::i);
         },
     .point = within_right_edge,
     .release = false,
     .took_it = [](Game& game) { return game.count(leaf) == 1; }},
    {.name = "holding_box",
     .object = Object::inventory_box,
     .place = holding_box_place,
     .prepare =
         [](Game& game) {
             game.tap(Key::i);
             game.point_at(heap);
             game.press_button();
             game.run();
         },
     .point = within_right_edge,
     .release = true,
     .took_it = [](Game& game) { return game.count(pebble) == 1; }},
    {.name = "stat_button",
     .object = Object::add_pow,
     .place = pow_button_place,
     .prepare =
         [](Game& game) {
             game.tap(Key::c);
             game.press_button();
         },
     .point = within_right_edge,
     .release = true,
     .took_it = [](Game& game) { return game.sheet().up_points == 9; }},
};

void PrintTo(const Target& target, std::ostream* out) {
    *out << target.name;
}

/// Presses or lets go where the target was drawn in the last frame.
bool acts_where_drawn(Game& game, const Target& target) {
    const platform::Instance& it = game.the(target.object);
    const Vec2 drawn_at = game.world().view_corner() + target.place(game);
    game.point_at(target.point(game, it.box().moved(drawn_at - it.position)));
    target.release ? game.release_button() : game.press_button();
    game.run();
    return target.took_it(game);
}

struct ScreenFixed : testing::TestWithParam<std::tuple<Target, bool>> {
    Game game;
};

TEST_P(ScreenFixed, TakesTheHandWhereItWasDrawn) {
    const auto& [target, walking] = GetParam();
    target.prepare(game);
    if (walking) {
        game.press(Key::d);
        game.run(25);
    }
    const Vec2 before = game.world().view_corner();
    game.run();
    const double glide = game.world().view_corner().x - before.x;
    ASSERT_TRUE(walking ? glide >= 3 : glide == 0) << glide;

    EXPECT_TRUE(acts_where_drawn(game, target));
}

INSTANTIATE_TEST_SUITE_P(Each, ScreenFixed,
                         testing::Combine(testing::ValuesIn(targets), testing::Bool()),
                         [](const auto& each) {
                             return std::get<0>(each.param).name +
                                    (std::get<1>(each.param) ? "_walking" : "_standing");
                         });

struct ThroughAPassage : testing::TestWithParam<Target> {
    Game game;
};

// A passage jumps the view after every step of its frame; the next frame's hand meets the picture
// of the new room all the same.
TEST_P(ThroughAPassage, TakesTheHandWhereItWasDrawnInTheFirstFrameBeyond) {
    const Target& target = GetParam();
    target.prepare(game);
    game.player().position = {1380, 350};
    game.press(Key::d);
    ASSERT_TRUE(game.run_until([&] { return game.room() != room::rm_pvp_room; }, 60));
    game.release(Key::d);

    EXPECT_TRUE(acts_where_drawn(game, target));
}

// A unit on the pointer goes back into the slots when its room ends, and the holding box belongs to
// its room: those two never reach another.
INSTANTIATE_TEST_SUITE_P(Persistent, ThroughAPassage, testing::Values(targets[1], targets[3]),
                         [](const auto& each) { return each.param.name; });

}  // namespace
}  // namespace world
