/*
 * Checks what surrounds the play: cameras and the display manager, which size the picture, and
 * scenery, effects and text boxes. The size tests compare four sizes at once, since view, render
 * surface, overlay and window can be set apart from each other. Objects that the usual rooms lack
 * are added to the assets before the game is built and then looked up by type name. The other
 * tests move or create an instance, run a set number of frames and check where it stands, how deep
 * it lies or whether it is gone.
 */
#include <gmock/gmock.h>

#include "games/fixture_arena.h"
#include "games/solo_game.h"
#include "world/scenery/camera.h"
#include "world/scenery/display_manager.h"
#include "world/scenery/text_boxes.h"

namespace world {
namespace {

using base::Size;
using games::SoloGame;
using testing::ElementsAre;

/// Of the view, the render surface, the overlay and the window.
std::vector<Size> sizes(SoloGame& game) {
    platform::Display& display = game.current_runtime().display;
    const Vec2 view = display.view().area.size();
    return {{base::nearest(view.x), base::nearest(view.y)},
            display.surface_size(),
            display.overlay_size(),
            display.window_size()};
}

TEST(Cameras, SizeThePictureForTheBuild) {
    SoloGame desktop;
    desktop.enter_world();
    EXPECT_THAT(sizes(desktop), testing::Each(Size{1060, 540}));

    SoloGame touch(games::touch());
    touch.enter_world();
    const Size tablet = touch.current_runtime().display.display_size();
    // On touch the surface and the window fill the whole display, while the view and the overlay
    // keep sizes of their own that differ by 16 px in height.
    EXPECT_THAT(sizes(touch), ElementsAre(Size{612, 392}, tablet, Size{612, 376}, tablet));
}

TEST(Cameras, GlideAfterThePlayerAndSettleAfterAShake) {
    SoloGame game;
    game.enter_arena(CharacterClass::wizard);
    auto& camera = game.the<Camera>(Object::camera);
    const Vec2 start = camera.position;
    game.player().position = start + Vec2{100, 0};
    game.run();
    // The camera covers 8 % of its distance in a frame: 8 px of 100.
    EXPECT_NEAR(camera.position.x, start.x + 8, 1e-9);

    // At 8 % a frame far less than a thousandth of a pixel is left after 300, so the corner read
    // next is a true point of rest for the shake.
    game.run(300);
    const Vec2 rest = game.world().view_corner();
    camera.shake = 10;
    double farthest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        game.run();
        farthest = std::max(farthest, distance(game.world().view_corner(), rest));
    }
    // A shake of 10 px on both axes at once would lie 14.1 px from rest, hence the limit of 15;
    // the lower one shows that the view moved at all.
    EXPECT_THAT(farthest, testing::AllOf(testing::Gt(1), testing::Lt(15)));
    EXPECT_LT(distance(game.world().view_corner(), rest), 0.1);
}

TEST(Cameras, TheVariantsSizeThePictureOnce) {
    const auto sizes_under = [](const std::string& variant, const support::RigSetup& setup) {
        const platform::Assets assets = games::arena_with({{variant}});
        SoloGame game(setup, assets);
        game.enter_world();
        game.current_runtime().rooms.go_to(room::rm_pvp_room);
        game.run();
        // The room's own camera would size it back in its first step.
        game.stage().destroy_all(Object::camera);
        // Made anew after the room's camera is gone, so that the sizes read are the variant's own
        // work.
        game.stage().create(game.stage().type(variant)->id);
        game.run(2);
        return sizes(game);
    };
    const Size wide{1060, 540};
    EXPECT_THAT(sizes_under("camera_new", {}), ElementsAre(wide, wide, wide, Size{640, 380}));
    EXPECT_THAT(sizes_under("camera_init", {}), testing::Each(Size{960, 540}));
    // Index 2 is the overlay, in the order that sizes returns.
    EXPECT_EQ(sizes_under("camera_init", games::touch())[2], (Size{1280, 720}));
}

TEST(DisplayManager, FitsTheDisplayAndZoomsWithZ) {
    platform::Assets assets = support::game_assets();
    // Placed in the first room, so the manager is at work from the start of the game.
    assets.rooms[0].placements.push_back({"display_manager"});
    SoloGame game({}, assets);
    platform::Views minimap = game.current_runtime().views_of(room::rm_field_1);
    // A second view with numbers of its own, set before the first frame, so that any change the
    // manager made to it could be noticed.
    minimap.list[1] = {.visible = true, .area = {0, 0, 64, 64}, .port = {0, 0, 32, 32}};
    game.current_runtime().rooms.set_views(room::rm_field_1, minimap);
    game.run(3);
    // Only the main view of each room is changed.
    const platform::Views field = game.current_runtime().views_of(room::rm_field_1);
    EXPECT_TRUE(field.list[1].visible);
    EXPECT_EQ(field.list[0].area, (base::Rect{0, 0, 480, 270}));
    EXPECT_EQ(field.list[0].follow, ObjectId::none);
    const Size ideal{480, 270};
    EXPECT_EQ(game.room(), room::rm_title);
    // The window starts at twice the ideal size while the surface is still at 480 x 270; the first
    // Z brings the surface up to it.
    EXPECT_THAT(sizes(game), ElementsAre(ideal, ideal, ideal, Size{960, 540}));
    EXPECT_EQ(game.window.centrings, 1);

    // Z goes up by one each time and from 4 back to 1. View and overlay keep the ideal size
    // throughout; only surface and window grow.
    for (const int zoom : {2, 3, 4, 1}) {
        game.tap(Key::z);
        const Size zoomed{480 * zoom, 270 * zoom};
        EXPECT_THAT(sizes(game), ElementsAre(ideal, zoomed, ideal, zoomed));
    }

    platform::Display& display = game.current_runtime().display;
    EXPECT_EQ(display_write_specs(display, DisplaySpec::display), "Display: 1920 x 1080 (1.78)");
    EXPECT_EQ(display_write_specs(display, DisplaySpec::overlay), "GUI: 480 x 270 (1.78)");
    // A value outside the enumeration's cases gives an empty text.
    EXPECT_EQ(display_write_specs(display, DisplaySpec{7}), "");
}

TEST(Dressing, TakesItsDepthFromWhereItStandsEveryStep) {
    constexpr std::string_view kinds[] = {"rock", "warp", "sign", "npc_wizard",
                                          "npc_tall_barbarian"};
    std::vector<platform::Placement> placements;
    for (const std::string_view kind : kinds) placements.push_back({std::string(kind), {600, 300}});
    const platform::Assets assets = games::arena_with(placements);
    SoloGame game({}, assets);
    game.enter_arena(CharacterClass::wizard);
    for (const std::string_view kind : kinds) {
        platform::Instance& figure = game.the(game.stage().type(kind)->id);
        // Moved after it was created at 300, so a depth set just once would still be -300 and
        // fail.
        figure.position.y = 420;
        game.run();
        EXPECT_EQ(figure.depth, -420) << kind;
    }
}

TEST(LevelUp, TheBurstAndItsSparksPass) {
    SoloGame game;
    game.enter_arena(CharacterClass::wizard);
    game.stage().create(Object::fx_level_up, {700, 300});
    // The sparks fly 5 px a frame, 95 px in 19 frames. Their number varies, so only its range is
    // checked.
    game.run(19);
    EXPECT_THAT(game.count(Object::fx_particle_yellow),
                testing::AllOf(testing::Ge(10), testing::Le(20)));
    EXPECT_NEAR(distance(game.the(Object::fx_particle_yellow).position, {700, 300}), 95, 1e-6);
    game.run(6);
    EXPECT_EQ(game.count(Object::fx_particle_yellow), 0);
    // The burst has risen 50 px in these 25 frames, 2 px each, and goes with the 26th.
    EXPECT_EQ(game.the(Object::fx_level_up).position.y, 250);
    game.run();
    EXPECT_EQ(game.count(Object::fx_level_up), 0);
}

TEST(TextBoxes, TheTypewriterRevealsWholeCharactersAndANewerBoxLiesInFront) {
    const platform::Assets assets =
        games::arena_with({{"text_box", {600, 300}}, {"typewriter_box", {600, 300}}});
    SoloGame game({.pixels = true}, assets);
    game.enter_arena(CharacterClass::wizard);
    game.the<TextBox>(Object::text_box).text = "Label";

    TypewriterBox& box = open_typewriter_box(game.world(), "Grüße", 0.5, {700, 300});
    // At half a character a frame 7 frames reveal 3.5, of which 3 are shown. The ü takes two bytes
    // in UTF-8, so counting bytes would cut it in half. After 14 frames the count has passed the
    // length and the whole text stands.
    game.run(7);
    EXPECT_EQ(box.print(), "Grü");
    game.run(7);
    EXPECT_EQ(box.print(), "Grüße");

    auto& blank = game.the<TypewriterBox>(Object::typewriter_box);
    EXPECT_EQ(blank.print(), "");
    // A lower depth is drawn later and so in front: the box opened last covers the one the room
    // placed at the start.
    EXPECT_LT(box.depth, blank.depth);
}

}  // namespace
}  // namespace world
