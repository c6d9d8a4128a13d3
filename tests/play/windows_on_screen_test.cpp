// The built-in windows stand on the screen in every room. In a world room the toast slides in below
// the HUD's head and keeps that place while the view glides after the player; in the title room,
// whose view is the room, the windows stand where the room itself puts them.
#include <gmock/gmock.h>

#include "games/solo_game.h"
#include "wire/login.h"

namespace world {
namespace {

using games::SoloGame;

struct Screen {
    std::string name;
    support::RigSetup setup;
    /// Where the view is larger than the room, it stands still.
    bool glides = true;
};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.name;
}

/// Far from the room's top-left corner, with room to walk up.
constexpr Vec2 mid_training_ground{500, 560};

void enter_training_ground(SoloGame& game) {
    game.enter_world({{"Room>rm", to_number(room::rm_main_town)},
                      {"Position>X", mid_training_ground.x},
                      {"Position>Y", mid_training_ground.y}});
    // Until the camera has come to the player.
    game.run(90);
}

Rect window_box(const windows::Window& window) {
    return window.element("window")->box();
}

/// On the overlay: where the player sees it.
Rect on_screen(SoloGame& game, const Rect& in_room) {
    const platform::Display& display = game.current_runtime().display;
    const auto seen = [&](Vec2 point) {
        return display.window_to_overlay(display.room_to_window(point));
    };
    return Rect::between(seen(in_room.top_left()), seen(in_room.bottom_right()));
}

/// Up to the rounding of mapping between the two.
bool same_place(const Rect& a, const Rect& b) {
    const auto near = [](Vec2 p, Vec2 q) { return base::distance(p, q) < 1e-6; };
    return near(a.top_left(), b.top_left()) && near(a.bottom_right(), b.bottom_right());
}

bool lies_on_screen(SoloGame& game, const Rect& seen) {
    const Rect screen = Rect::at({}, game.world().overlay_size());
    return hull(seen, screen) == screen;
}

/// What the HUD draws along the top of the overlay, on either build.
std::vector<Rect> hud_pieces(Vec2 overlay) {
    const double width = overlay.x;
    return {
        {18, 18, 178, 106},                        // head, players online, bars
        Rect::around({width / 2, 17}, {120, 34}),  // experience and level
        {width - 190, 0, width, 216},              // buttons, potions, skill
    };
}

struct ToastOnScreen : testing::TestWithParam<Screen> {
    SoloGame game{GetParam().setup};
    const windows::Toast& toast = game.world().windows.toast;

    void log_in_another() {
        game.line.to_game.send(wire::MSG_PLAYER_PRESENCE, wire::Presence::login, wire::PlayerRef{7},
                               "Bobby");
        // Past its slide-in.
        game.run(40);
    }

    /// The box's background, beside the text, is in the picture where the box is seen.
    bool is_drawn(const Rect& seen) {
        const platform::Display& display = game.current_runtime().display;
        const Vec2 point = display.overlay_to_window({seen.left + 8, seen.centre().y});
        const platform::Pixel pixel =
            game.screenshot().at(base::nearest(point.x), base::nearest(point.y));
        return std::min({pixel.red, pixel.green, pixel.blue}) > 200;
    }
};

TEST_P(ToastOnScreen, StandsBelowTheHudWhileThePlayerWalks) {
    enter_training_ground(game);
    log_in_another();
    ASSERT_TRUE(toast.is_open());
    const Rect seen = on_screen(game, window_box(toast));
    ASSERT_TRUE(lies_on_screen(game, seen)) << seen.left << ", " << seen.top;
    for (const Rect& piece : hud_pieces(game.world().overlay_size())) {
        EXPECT_FALSE(seen.overlaps(piece)) << piece.left << ", " << piece.top;
    }
    EXPECT_TRUE(is_drawn(seen));
    game.save_picture("toast_" + GetParam().name);

    const Vec2 view_before = game.world().view_corner();
    game.press(Key::w);
    for (int frame = 0; frame < 40; ++frame) {
        game.run();
        ASSERT_TRUE(same_place(on_screen(game, window_box(toast)), seen)) << "frame " << frame;
    }
    const double glide = view_before.y - game.world().view_corner().y;
    EXPECT_TRUE(GetParam().glides ? glide > 20 : glide == 0) << glide;
    EXPECT_TRUE(is_drawn(seen));
}

// A passage is taken after the steps of its frame, and the first frame beyond it shows another
// view.
TEST_P(ToastOnScreen, KeepsItsPlaceThroughAPassage) {
    enter_training_ground(game);
    game.player().position = game.the(Object::camera).position = {960, 352};
    game.run();
    log_in_another();
    const Rect seen = on_screen(game, window_box(toast));
    game.press(Key::d);
    for (int frame = 0; frame < 40 && toast.is_open(); ++frame) {
        game.run();
        ASSERT_TRUE(same_place(on_screen(game, window_box(toast)), seen))
            << "frame " << frame << " in room " << to_number(game.room());
    }
    EXPECT_EQ(game.room(), room::rm_mid_town);
}

INSTANTIATE_TEST_SUITE_P(
    Each, ToastOnScreen,
    testing::Values(Screen{"1080", {.pixels = true}},
                    Screen{"768", {.pixels = true, .display = {1366, 768}}},
                    Screen{"touch", games::touch({.pixels = true})},
                    Screen{"2160", {.pixels = true, .display = {3840, 2160}}, false}),
    [](const auto& each) { return each.param.name; });

TEST(WindowsOnScreen, EachStandsOnTheScreenInAWorldRoom) {
    SoloGame game;
    enter_training_ground(game);
    game.line.to_game.send(wire::MSG_HIGHSCORE_LIST, std::uint32_t{high_score_id}, "Levels");
    windows::WindowSet& set = game.world().windows;
    const std::tuple<const char*, windows::Window*, std::function<void()>> shown[] = {
        {"login", &set.login, [&] { set.login.orx_show_login(); }},
        {"register", &set.registration, [&] { set.registration.orx_show_register(); }},
        {"highscore", &set.lists.highscore, [&] { set.lists.orx_show_highscore(high_score_id); }},
        {"achievements", &set.lists.achievements, [&] { set.lists.orx_show_achievements(); }},
        {"statistics", &set.lists.statistics, [&] { set.lists.orx_show_statistics(); }},
        {"friends", &set.lists.friends, [&] { set.lists.orx_show_friends(); }},
        {"keyboard", &set.keyboard, [&] { set.keyboard.orx_show_keyboard(); }},
        // It cannot open in this game, which announces no update.
        {"update", &set.update, [&] { set.update.show(); }},
    };
    for (const auto& [name, window, show] : shown) {
        show();
        game.run(32);
        EXPECT_TRUE(lies_on_screen(game, on_screen(game, window_box(*window)))) << name;
        window->on_closed();
    }
    // Once a second the update window asks for a progress that is never known.
    game.dialogs.take_errors();
}

TEST(WindowsOnScreen, StandInTheTitleRoomWhereTheRoomPutsThem) {
    SoloGame game;
    game.skip_loading();
    game.click(game.the(Object::play_btn).position);
    game.world().windows.orx_show_message("Bobby logged in");
    game.run(40);
    const windows::WindowSet& set = game.world().windows;
    EXPECT_EQ(window_box(set.login).centre(), game.current_runtime().rooms.centre());
    EXPECT_EQ(window_box(set.toast).top_left(), (Vec2{20, 0}));
}

}  // namespace
}  // namespace world
