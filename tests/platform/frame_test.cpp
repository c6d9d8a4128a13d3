// Where the window keeps what was presented, the frame is drawn straight into it; elsewhere in a
// surface of its own that is copied in. Either way, and wherever the view puts the ground, every
// pixel is the same.
#include <gmock/gmock.h>

#include "support/rig.h"

namespace platform {
namespace {

constexpr SpriteId backdrop{0};
constexpr SpriteId cursor{1};
constexpr Size window_size{480, 240};

/// No two neighbours alike, so that a picture one pixel off shows.
Image pattern(Size size, std::uint8_t blue) {
    Image image(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            image.at(x, y) = {static_cast<std::uint8_t>(x * 37), static_cast<std::uint8_t>(y * 53),
                              blue, 255};
        }
    }
    return image;
}

Assets tiled_room() {
    Assets assets = support::bare_assets();
    assets.sprites.push_back(std::make_shared<const Sprite>(
        Sprite{.name = "backdrop", .size = {7, 5}, .strip = pattern({7, 5}, 200)}));
    support::add_block(assets, cursor, {9, 9}, base::yellow);
    const auto& sheet = assets.tile_sheets["sheet.png"] =
        std::make_shared<const Picture>(pattern({32, 16}, 40));
    Room room{.name = "tiled", .size = {100, 60}, .backdrop = backdrop, .tile_size = {16, 16}};
    for (int x = 0; x < 100; x += 16) {
        room.tiles.push_back({.sheet = sheet.get(), .source_x = x % 32, .x = x, .y = 8 * (x % 3)});
    }
    room.tiles.push_back({.sheet = sheet.get(), .x = 84, .y = 44, .flip_x = true});
    assets.rooms.push_back(std::move(room));
    return assets;
}

class Framed : public support::RuntimeRig {
public:
    /// With the room's left edge `inset` pixels into the window.
    Framed(bool window_keeps_frames, int inset)
        : RuntimeRig(
              {.pixels = true, .window_keeps_frames = window_keeps_frames, .window_dialogs = true},
              tiled_room()) {
        runtime.rooms.go_to_next();
        runtime.display.set_window_size(window_size);
        runtime.display.set_surface_size(window_size);
        runtime.display.cursor_sprite = cursor;
        on_step = [this, inset] {
            Views& views = runtime.display.views;
            views.enabled = true;
            views.list[0] = {.visible = true,
                             .area = Rect::at({-static_cast<double>(inset), -3}, window_size.vec()),
                             .port = Rect::at({}, window_size.vec())};
        };
        on_draw_overlay = [](Canvas& canvas) {
            canvas.pen.alpha = 0.5;
            canvas.fill_rect({10, 10, 40, 30});
        };
        point_at_overlay({60, 30});
        run(2);
    }
};

/// Of the part that both show, the one moved right by `shift`.
bool same_moved(const Image& picture, const Image& reference, int shift) {
    for (int y = 0; y < picture.size.height; ++y) {
        for (int x = std::max(shift, 0); x < picture.size.width + std::min(shift, 0); ++x) {
            if (picture.at(x, y) != reference.at(x - shift, y)) return false;
        }
    }
    return true;
}

/// Nothing but the ground.
Image ground(Framed& framed) {
    framed.on_draw_overlay = {};
    framed.runtime.display.cursor_sprite = SpriteId::none;
    framed.run();
    return framed.screenshot();
}

TEST(Frame, TheGroundIsTheSameWhereverTheViewPutsIt) {
    Framed reference(false, 16);
    const Image expected = ground(reference);
    for (const bool keeps : {false, true}) {
        for (int inset = 12; inset < 21; ++inset) {
            Framed framed(keeps, inset);
            EXPECT_TRUE(same_moved(ground(framed), expected, inset - 16))
                << "inset " << inset << (keeps ? ", drawn in the window" : "");
        }
    }
}

TEST(Frame, TheWindowShowsTheSameWhetherItKeepsTheFrameOrNot) {
    Framed copied(false, 18);
    Framed direct(true, 18);
    for (Framed* framed : {&copied, &direct}) framed->keep_presented();
    const auto both = [&](const std::function<void(Framed&)>& act) {
        act(copied);
        act(direct);
    };

    both([](Framed& framed) { framed.run(); });
    // An asynchronous prompt lies over the frame, and so does a blocking one, run in a step.
    both([](Framed& framed) {
        framed.runtime.dialogs.prompt_async(
            framed.runtime.stage.first(support::RuntimeRig::script_object)->id(), "Asked");
        framed.run();
        framed.tap(Key::escape);
    });
    both([](Framed& framed) {
        framed.point_at_overlay({20, 220});
        framed.run();
        framed.on_step = [&] {
            framed.window.events = {TextEvent{"typed"}, CloseEvent{}};
            framed.runtime.dialogs.prompt("Blocking");
        };
        framed.run();
    });
    EXPECT_TRUE(copied.take_presented() == direct.take_presented());
}

}  // namespace
}  // namespace platform
