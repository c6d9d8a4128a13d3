#include "inventory/window.h"

#include <gmock/gmock.h>

#include "games/solo_game.h"

namespace inventory {
namespace {

using base::Vec2;

/// The game's art with a panel that lets through what lies beneath it.
platform::Assets see_through_panel() {
    platform::Assets assets = support::game_assets();
    auto& panel = assets.sprites.at(platform::to_number(world::sprite::window_panel));
    platform::Sprite clear = *panel;
    clear.strip = platform::Image(clear.strip.size());
    panel = std::make_shared<const platform::Sprite>(std::move(clear));
    return assets;
}

TEST(Window, DrawsTheDropHintUnderItsPanelToo) {
    const platform::Assets assets = see_through_panel();
    games::SoloGame game(games::touch({.pixels = true}), assets);
    game.enter_arena(world::CharacterClass::paladin);
    game.tap(platform::Key::i);

    // The touch build's view is taller than its overlay, so the world's copy stands higher.
    const Vec2 size = game.world().overlay_size();
    const Vec2 hint{size.x / 2, size.y - 96};
    const platform::Display& display = game.current_runtime().display;
    const Vec2 in_world = display.room_to_window(game.world().view_corner() + hint);
    ASSERT_LT(in_world.y + 16, display.overlay_to_window(hint).y);

    const platform::Image image = game.screenshot();
    int white = 0;
    for (int y = base::nearest(in_world.y) - 8; y < in_world.y + 4; ++y) {
        for (int x = 0; x < image.size.width; ++x) white += image.at(x, y).colour() == base::white;
    }
    EXPECT_GT(white, 200);
}

}  // namespace
}  // namespace inventory
