// A press, a release and an aim meet what the player saw under the pointer, whether it stands in
// the room or keeps its place on the screen: standing, while the player walks and the view glides
// after the player, and in the first frame after a passage has moved the view to a new room.
#include <gmock/gmock.h>

#include "games/fixture_arena.h"
#include "games/loot.h"
#include "inventory/loose_item.h"
#include "inventory/window.h"
#include "windows/window_set.h"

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
    explicit Game(CharacterClass character) : SoloGame({}, fixture()) {
        games::inventory_of(*this).holding.define_liftable(
            {.id = pebble, .name = "pebble", .sprite = sprite::spr_rock});
        enter_arena(character);
    }

    windows::WindowSet& windows() { return world().windows; }
};

/// Where the object was drawn in the last frame, when it stands there from the view's corner.
Rect drawn_by_view(Game& game, ObjectId object, Vec2 place) {
    const platform::Instance& it = game.the(object);
    return it.box().moved(game.world().view_corner() + place - it.position);
}

/// A point just within the right edge, the side that a view gliding to the right leaves behind.
Vec2 within_right_edge(const Rect& drawn, double inset = 1) {
    return {drawn.right - inset, drawn.centre().y};
}

/// Where the status panel draws the "+" of Pow.
Vec2 pow_button_place(Game& game) {
    return game.world().overlay_size() / 2 + Vec2{192, -92};
}

layout::Element& toast_close_arrow(Game& game) {
    return *game.windows().toast.element("message.close");
}

struct Reader {
    std::string name;
    CharacterClass character = CharacterClass::paladin;
    void (*prepare)(Game&);
    /// In the room, where the hand acts on what was drawn in the last frame.
    Vec2 (*point)(Game&);
    bool release;
    bool (*took_it)(Game&, Vec2 point);
    /// Before the last frame before the hand acts, for what must then stand by the player.
    void (*set_down)(Game&) = nullptr;
    /// Whether it is there in the first frame after a passage.
    bool passes = true;
};

Vec2 strike_point(Game& game) {
    return game.world().view_corner() + Vec2{300, 200};
}

void leaf_beside_player(Game& game) {
    game.stage().create(leaf, game.player().position + Vec2{24, 0});
}

const Reader readers[] = {
    // The target area of the fire bolt is created in the player's step, after the view's glide.
    {.name = "wizard_strike",
     .character = CharacterClass::wizard,
     .prepare =
         [](Game& game) {
             game.sheet().mana = 100;
             game.tap(Key::r);
             game.press_button();
         },
     .point = strike_point,
     .release = true,
     .took_it =
         [](Game& game, Vec2 point) {
             return game.count(Object::wizard_meteor_range) == 1 &&
                    base::distance(game.the(Object::wizard_meteor_range).position, point) < 0.5;
         }},
    // A window keeps its place on the screen, and the controller's step ticks it.
    {.name = "toast_close_arrow",
     .prepare =
         [](Game& game) {
             game.windows().orx_show_message("bobby logged in");
             game.run(65);
         },
     .point = [](Game& game) { return within_right_edge(toast_close_arrow(game).box(), 2); },
     .release = false,
     .took_it =
         [](Game& game, Vec2) {
             return game.run_until([&] { return !game.windows().toast.is_open(); }, 65);
         }},
    {.name = "ground_item",
     .prepare = [](Game&) {},
     .point = [](Game& game) { return within_right_edge(game.the(leaf).box()); },
     .release = false,
     .took_it = [](Game& game, Vec2) { return games::units(game, leaf) == 1; },
     .set_down = leaf_beside_player,
     // It lies in its room, and none lies within reach where the passage leads.
     .passes = false},
    {.name = "drop_target",
     .prepare =
         [](Game& game) {
             games::fill_slot(game, 0, leaf, 1);
             game.tap(Key::i);
             games::take_out(game, 0);
         },
     // The dragged leaf, its box 2 px right of the drawn frame, is within reach of it.
     .point =
         [](Game& game) {
             const Rect drawn =
                 drawn_by_view(game, Object::item_dropslot, inventory::drop_target_place);
             const platform::Instance& item = game.the(leaf);
             return Vec2{drawn.right + 2 + item.position.x - item.box().left, drawn.centre().y};
         },
     .release = true,
     .took_it = [](Game& game,
                   Vec2) { return games::units(game, leaf) == 0 && game.count(leaf) == 1; },
     // A unit on the pointer goes back into the slots when its room ends.
     .passes = false},
    {.name = "take_out_target",
     .prepare =
         [](Game& game) {
             games::fill_slot(game, 6, leaf, 2);
             game.tap(Key::i);
         },
     .point =
         [](Game& game) {
             return within_right_edge(
                 drawn_by_view(game, Object::item_drop7, inventory::slot_place(6)));
         },
     .release = false,
     .took_it = [](Game& game, Vec2) { return game.count(leaf) == 1; }},
    {.name = "holding_box",
     .prepare =
         [](Game& game) {
             game.tap(Key::i);
             game.point_at(heap);
             game.press_button();
             game.run();
         },
     // The box's start point, (0, 160), and the step that it stands from the view's corner.
     .point =
         [](Game& game) {
             return within_right_edge(drawn_by_view(game, Object::inventory_box, {270, 300}));
         },
     .release = true,
     .took_it = [](Game& game, Vec2) { return game.count(pebble) == 1; },
     // It belongs to its room.
     .passes = false},
    {.name = "stat_button",
     .prepare =
         [](Game& game) {
             game.tap(Key::c);
             game.press_button();
         },
     .point =
         [](Game& game) {
             return within_right_edge(drawn_by_view(game, Object::add_pow, pow_button_place(game)));
         },
     .release = true,
     .took_it = [](Game& game, Vec2) { return game.sheet().up_points == 9; }},
};

void PrintTo(const Reader& reader, std::ostream* out) {
    *out << reader.name;
}

/// Presses or lets go where the reader's target was drawn in the last frame.
bool acts_where_drawn(Game& game, const Reader& reader) {
    const Vec2 point = reader.point(game);
    // On the screen.
    EXPECT_TRUE(game.current_runtime().display.view().area.contains(point));
    game.point_at(point);
    reader.release ? game.release_button() : game.press_button();
    game.run();
    return reader.took_it(game, point);
}

struct PointerReaders : testing::TestWithParam<std::tuple<Reader, bool>> {
    Game game{std::get<0>(GetParam()).character};
};

TEST_P(PointerReaders, MeetWhatWasDrawnUnderThePointer) {
    const auto& [reader, walking] = GetParam();
    reader.prepare(game);
    if (walking) {
        game.press(Key::d);
        game.run(25);
    }
    if (reader.set_down) reader.set_down(game);
    const Vec2 before = game.world().view_corner();
    game.run();
    const double glide = game.world().view_corner().x - before.x;
    ASSERT_TRUE(walking ? glide >= 3 : glide == 0) << glide;

    EXPECT_TRUE(acts_where_drawn(game, reader));
}

INSTANTIATE_TEST_SUITE_P(Each, PointerReaders,
                         testing::Combine(testing::ValuesIn(readers), testing::Bool()),
                         [](const auto& each) {
                             return std::get<0>(each.param).name +
                                    (std::get<1>(each.param) ? "_walking" : "_standing");
                         });

struct PointerReadersBeyondAPassage : testing::TestWithParam<Reader> {
    Game game{GetParam().character};
};

// A passage jumps the view after every step of its frame; the next frame's hand meets the picture
// of the new room all the same.
TEST_P(PointerReadersBeyondAPassage, MeetWhatWasDrawnInTheFirstFrame) {
    const Reader& reader = GetParam();
    reader.prepare(game);
    game.player().position = {1380, 350};
    game.press(Key::d);
    ASSERT_TRUE(game.run_until([&] { return game.room() != room::rm_pvp_room; }, 60));
    game.release(Key::d);

    EXPECT_TRUE(acts_where_drawn(game, reader));
}

std::vector<Reader> passing() {
    std::vector<Reader> those;
    std::ranges::copy_if(readers, std::back_inserter(those), &Reader::passes);
    return those;
}

INSTANTIATE_TEST_SUITE_P(Each, PointerReadersBeyondAPassage, testing::ValuesIn(passing()),
                         [](const auto& each) { return each.param.name; });

// What is drawn at the pointer takes it through the view that draws it, so that it stays under it.
TEST(DrawnAtThePointer, ADraggedUnitStaysUnderItWhileTheViewGlides) {
    Game game(CharacterClass::paladin);
    games::fill_slot(game, 0, leaf, 1);
    game.tap(Key::i);
    games::take_out(game, 0);
    game.press(Key::d);
    game.run(25);

    const platform::Display& display = game.current_runtime().display;
    const Vec2 before = game.world().view_corner();
    const Vec2 point = before + Vec2{300, 200};
    const Vec2 in_window = display.room_to_window(point);
    game.point_at(point);
    game.run();
    ASSERT_GE(game.world().view_corner().x - before.x, 3);
    EXPECT_EQ(display.room_to_window(game.the(leaf).position), in_window);
}

// In the first world room the placed items come before what the play kit creates, the cursor and
// the bag, and so step before them.
struct FirstRoom : testing::Test {
    SoloGame game;

    FirstRoom() {
        game.enter_world();
        EXPECT_EQ(game.room(), room::rm_game);
    }
};

TEST_F(FirstRoom, ALyingItemShowsItsNameInTheFrameThatThePointerReachesIt) {
    const auto& berry = game.the<inventory::LooseItem>(Object::item_berry);
    game.point_at(berry.position);
    game.run();
    EXPECT_TRUE(berry.shows_name());
    game.point_at(berry.position + Vec2{30, 0});
    game.run();
    EXPECT_FALSE(berry.shows_name());
}

TEST_F(FirstRoom, TheFlyingScrollAimsAtTheBagOfThisFrame) {
    platform::Instance& scroll = game.the(Object::item_flying_scroll);
    game.player().position = scroll.position + Vec2{0, 20};
    game.run();
    game.click(scroll.position);
    game.press(Key::s);
    for (int frame = 0; frame < 10 && game.count(Object::item_flying_scroll) == 1; ++frame) {
        game.run();
        const Vec2 from = scroll.position - scroll.velocity();
        const Vec2 aim = game.the(Object::bag).position - from;
        EXPECT_NEAR(base::direction_to({}, aim), base::direction_to({}, scroll.velocity()), 1e-9)
            << frame;
    }
}

}  // namespace
}  // namespace world
