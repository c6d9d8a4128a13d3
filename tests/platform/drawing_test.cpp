/*
 * Checks drawing by its pixels: a test hands a function to `draw`, which runs one frame with it
 * and returns the screenshot, and `inked` gives the bounds of what was drawn. Expected rectangles
 * are worked out by hand from the sizes in `art`. Views, the overlay and the pointer are tested in
 * the same way, with the first room for plain drawing and the wide one for a view that moves.
 */
#include <source_location>

#include <gmock/gmock.h>

#include "support/rig.h"

namespace platform {
namespace {

using support::inked;
// Its origin is its middle, (10, 5), so drawn at (40, 40) it covers 30 to 50 by 35 to 45.
constexpr SpriteId red_block{0};
constexpr SpriteId glyphs{1};
constexpr ObjectId camera{1};
constexpr Colour blue{0, 0, 255};

Assets art() {
    Assets assets = support::bare_assets({200, 100});
    support::add_block(assets, red_block, {20, 10}, base::red);
    support::add_block(assets, glyphs, {6, 12}, base::white, 3);
    // Wider than the view, so that the view can travel, but 20 lower than its 100, so that the
    // room is centred with 10 to spare above and below.
    assets.rooms.push_back({.name = "wide", .size = {1000, 80}, .follow = "camera"});
    return assets;
}

class DrawingTest : public testing::Test, public support::RuntimeRig {
protected:
    DrawingTest() : RuntimeRig({.pixels = true}, art()) {
        // It has to be persistent, as tests create it in the first room and then go on to the wide
        // one, which follows it by this name.
        runtime.stage.define({.id = camera, .name = "camera", .persistent = true});
    }

    // The drawing stays in `on_draw` afterwards, so a later bare `run` repeats it. Passing `{}`
    // clears it.
    Image draw(std::function<void(Canvas&)> drawing) {
        on_draw = std::move(drawing);
        run();
        return screenshot();
    }

    /// Draws in white, and expects ink just within `expected`.
    void expect_inked(Rect expected, std::function<void(Canvas&)> drawing,
                      std::source_location where = std::source_location::current()) {
        // Names the caller's line in a failure; otherwise every shape would seem to fail here.
        const testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "");
        runtime.canvas.pen.colour = base::white;
        EXPECT_EQ(inked(draw(std::move(drawing))), expected);
    }
};

TEST_F(DrawingTest, ShapesAndSpritesCoverJustTheirPlace) {
    const Rect box{20, 30, 60, 50};
    const Vec2 middle{40, 40};
    // The corners are given in reverse and must be put in order.
    expect_inked(box, [&](Canvas& c) { c.fill_rect({60, 50, 20, 30}); });
    expect_inked(box, [&](Canvas& c) { c.fill_rect(box, {blue, blue, base::red, base::red}); });
    expect_inked(box, [&](Canvas& c) { c.fill_rect(box, {blue, base::red, base::red, blue}); });
    expect_inked(box, [&](Canvas& c) { c.outline_rect(box); });
    // The radius of 99 is more than the box's whole width of 40, and must not push the shape
    // outwards.
    expect_inked(box, [&](Canvas& c) { c.fill_rounded_rect(box, {99, 4}); });
    expect_inked(box, [&](Canvas& c) { c.fill_ellipse(box); });
    expect_inked({40, 40, 60, 60}, [&](Canvas& c) { c.outline_circle({50, 50}, 10); });
    // A width of 20 reaches 10 to either side of y = 40, and the ends stop flat at 20 and 60.
    expect_inked(box, [&](Canvas& c) { c.draw_line({20, 40}, {60, 40}, 20); });
    // The sprite has a single frame, so -7 has to be brought into range. The negative scale
    // mirrors it about its origin without moving the box.
    expect_inked(box, [&](Canvas& c) { c.draw_sprite(red_block, -7, middle, {.scale = {-2, 2}}); });
    expect_inked(box, [&](Canvas& c) {
        // The part is cut to the sprite: 15 to 99 becomes 15 to 20. These 5 x 1 pixels, scaled by
        // 8 and 20, fill 40 x 20.
        c.draw_sprite_part(red_block, 0, {15, 0, 99, 1}, {20, 30}, {{8, 20}});
    });
    expect_inked({35, 30, 45, 50},
                 [&](Canvas& c) { c.draw_sprite(red_block, 0, middle, {.angle = 90}); });
}

// Nothing is compared; the test holds if every call comes back. Zero is among the values because
// it makes sizes and scales empty, and 1e9 because it is an ordinary number that is far too large
// for a picture.
TEST_F(DrawingTest, WildArgumentsAreHarmless) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const double wild : {nan, std::numeric_limits<double>::infinity(), -1e300, 1e9, 0.0}) {
        draw([&](Canvas& canvas) {
            canvas.pen = {.colour = base::white, .font = FontId{77}};
            canvas.fill_rect({0, 0, wild, wild}, {blue, base::red, blue, base::red});
            canvas.fill_circle({wild, 5}, wild);
            canvas.fill_circle({5, 5}, wild, blue, base::red);
            canvas.outline_rounded_rect({0, 0, wild, 9}, {wild, wild});
            canvas.draw_arrow({wild, 0}, {9, 9}, wild);
            canvas.draw_sprite(red_block, wild, {9, 9}, {.scale = {wild, wild}, .angle = 30});
            canvas.draw_sprite(red_block, 0, {9, 9}, {.scale = {wild, 1}, .angle = wild});
            canvas.draw_sprite(to_id<SpriteId>(wild), 0, {wild, 9});
            // The byte FF never occurs in UTF-8, and C3 starts a two-byte character that the space
            // cuts short.
            canvas.draw_text({9, 9}, "a\xFF\xC3 b", {.scale = {1, wild}, .flow = {wild, wild}});
        });
    }
}

TEST_F(DrawingTest, TranslucencySurvivesASurface) {
    Surface surface = runtime.canvas.create_surface({20, 20});
    const auto show = [&](Canvas& canvas) {
        {
            // Maps (500, 500) to the surface's corner, so the square fills its first 10 x 10
            // pixels. The redirection ends with the block, which must close before the surface
            // itself is drawn.
            const auto redirection = canvas.draw_into(surface, {500, 500});
            canvas.wipe();
            canvas.pen = {.colour = base::white, .alpha = 0.5};
            canvas.fill_rect({500, 500, 510, 510});
        }
        canvas.pen.alpha = 1;
        canvas.draw_surface(surface, {30, 30});
    };
    const Image image = draw(show);
    EXPECT_EQ(inked(image), (Rect{30, 30, 40, 40}));
    // Half of 255 is about 128. If the alpha were applied again when the surface is drawn, this
    // would be near 64.
    EXPECT_NEAR(image.at(35, 35).red, 128, 3);
    EXPECT_EQ(runtime.canvas.read_pixel({35, 35}), image.at(35, 35).colour());

    // The reset loses the surface's contents, after which drawing into it or from it must do
    // nothing.
    window.events.emplace_back(GraphicsResetEvent{});
    EXPECT_EQ(inked(draw(show)), Rect{});
    EXPECT_FALSE(runtime.canvas.exists(surface));
}

TEST_F(DrawingTest, TextBreaksAtHashesAndBetweenWords) {
    const FontId font = runtime.fonts.add(glyphs, "ab#", 1);
    // A glyph is 6 wide plus the separation of 1, so "ab" measures 14, and a line is 12 high. An
    // escaped hash is drawn as a glyph: 3 x 7 = 21. A word too long for the width stays whole, 8 x
    // 7 = 56, unless words may be split. With a line height of 20, two lines take 20 + 12 = 32.
    const std::tuple<const char*, TextFlow, Vec2> cases[] = {
        {"", {}, {0, 0}},
        {"ab", {}, {14, 12}},
        {"ab#a", {}, {14, 24}},
        {"a\\#b", {}, {21, 12}},
        {"ab ab ab", {35}, {33, 24}},
        {"abababab a", {20, 20}, {56, 32}},
        {"ababa", {.wrap_width = 20, .split_words = true}, {14, 36}},
    };
    for (const auto& [text, flow, size] : cases) {
        EXPECT_EQ(runtime.fonts.measure(font, text, flow), size) << text;
    }
    const Image image = draw([&](Canvas& canvas) {
        canvas.pen = {blue, 1, font, HAlign::right, VAlign::bottom};
        canvas.draw_text({100, 50}, "ab#a");
    });
    // The text measures 14 x 24, so it starts at (86, 26). The ink stops at 99 because the
    // separation after the last glyph is counted but left blank.
    EXPECT_EQ(inked(image), (Rect{86, 26, 99, 50}));
    EXPECT_EQ(image.at(87, 27).colour(), blue);
}

TEST_F(DrawingTest, ASystemFontDrawsWithinWhatItMeasures) {
    const FontId font = runtime.fonts.add({.family = "No Such Family", .size = 16, .bold = true});
    const Rect measured = Rect::around({100, 50}, runtime.fonts.measure(font, "Tarnwick Åg"));
    const Rect drawn = inked(draw([&](Canvas& canvas) {
        canvas.pen = {base::white, 1, font, HAlign::centre, VAlign::middle};
        canvas.draw_text({100, 50}, "Tarnwick Åg");
    }));
    // The hull equals the larger rectangle just when the drawn one lies inside it; one pixel is
    // allowed for soft edges.
    EXPECT_EQ(hull(drawn, measured.grown(1)), measured.grown(1));
    // Text that was not drawn at all would pass the check above, but not this one.
    EXPECT_GT(drawn.width(), measured.width() - 5);
}

TEST_F(DrawingTest, AResizedWindowKeepsProportionsAndATruePointer) {
    // Asked for again in every step, as a game may do. The repeated request must not undo the size
    // that the window is given below.
    on_step = [&] { runtime.display.set_window_size({200, 100}); };
    run();
    const int resizes = window.resizes;
    window.extent = {400, 400};
    window.events.emplace_back(PointerEvent{.position = {80, 180}});
    const Image image = draw([](Canvas& canvas) { canvas.draw_sprite(red_block, 0, {40, 40}); });
    // The 200 x 100 picture doubles to 400 x 200 in the 400 x 400 window, leaving bars of 100
    // above and below. The sprite's top, 35, comes to 35 x 2 + 100 = 170, and the pointer's 180
    // goes back to (180 - 100) / 2 = 40.
    EXPECT_EQ(inked(image), (Rect{60, 170, 100, 190}));
    EXPECT_EQ(runtime.input.room_pointer(), (Vec2{40, 40}));
    EXPECT_EQ(window.resizes, resizes);
}

TEST_F(DrawingTest, TheViewFollowsWithinTheRoomWhileTheOverlayStays) {
    Instance& followed = *runtime.stage.create(camera, {500, 0});
    runtime.rooms.go_to_next();
    runtime.display.set_overlay_size({100, 50});
    on_draw_overlay = [](Canvas& canvas) { canvas.draw_sprite(red_block, 0, {10, 5}); };
    // The overlay is 100 x 50 in a window twice that size, so the block is drawn doubled, wherever
    // the view is.
    EXPECT_EQ(inked(draw({})), (Rect{0, 0, 40, 20}));
    EXPECT_EQ(runtime.display.view().area, (Rect{400, -10, 600, 90}));

    followed.position.x = 990;
    on_draw_overlay = {};
    const Image image = draw([](Canvas& canvas) { canvas.draw_sprite(red_block, 0, {900, 40}); });
    // The view stops at the room's right edge and shows 800 to 1000. The block's left edge, 890,
    // therefore lands at 90; a view centred on 990 would put it at 0.
    EXPECT_EQ(inked(image), (Rect{90, 45, 110, 55}));
}

TEST_F(DrawingTest, WhatAStepPlacesByTheViewIsDrawnThereWhileTheViewMoves) {
    Instance& followed = *runtime.stage.create(camera, {500, 0});
    const ObjectId marker{2};
    runtime.stage.define({.id = marker, .name = "marker", .sprite = red_block});
    Instance* placed = nullptr;
    on_step = [&] {
        // The first step just changes the room. It must return here, because `placed` is null
        // until that frame is over.
        if (runtime.rooms.current() == RoomId::first) {
            runtime.rooms.go_to_next();
            return;
        }
        followed.position.x += 10;
        // The step moves the followed instance first, yet the frame must still be drawn with the
        // view read here. If the view moved again before drawing, the marker would be off the
        // middle by 10.
        placed->position = runtime.display.view().area.top_left() + Vec2{100, 50};
    };
    run();
    // A room entered during the steps is drawn around what its view follows.
    EXPECT_EQ(runtime.display.view().area, (Rect{400, -10, 600, 90}));

    placed = runtime.stage.create(marker);
    for (int frame = 0; frame < 3; ++frame) {
        run();
        EXPECT_EQ(inked(screenshot()), (Rect{90, 45, 110, 55})) << frame;
    }
}

// The player acts on the picture last drawn; what is drawn at the pointer goes into the next one.
TEST_F(DrawingTest, ThePointerIsReadThroughThePictureSeenAndForTheOneToBeDrawn) {
    Instance& followed = *runtime.stage.create(camera, {500, 0});
    runtime.rooms.go_to_next();
    // Puts a picture of the wide room on the screen, so that `point_at` has the view from 400 to
    // 600 to go by.
    run();
    point_at({450, 40});
    std::vector<std::pair<Vec2, Vec2>> read;
    const auto take = [&] {
        read.emplace_back(runtime.input.room_pointer(), runtime.input.room_pointer_to_draw());
    };
    on_step = take;
    on_draw = [&](Canvas&) { take(); };
    // The view follows it before the steps.
    followed.position.x += 10;
    run();
    // The pointer rests 50 pixels into the window. The picture seen starts at 400, which gives
    // 450; the next one starts at 410, which gives 460. Steps and drawing must read the same pair.
    const std::pair<Vec2, Vec2> seen_and_to_draw{{450, 40}, {460, 40}};
    EXPECT_THAT(read, testing::ElementsAre(seen_and_to_draw, seen_and_to_draw));
    // The new picture has now been presented, so it is the one that the player acts on.
    EXPECT_EQ(runtime.input.room_pointer(), (Vec2{460, 40}));
}

}  // namespace
}  // namespace platform
