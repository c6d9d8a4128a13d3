// The two objects of the start room: `font_loader`, and `ORX`, which starts the online client and
// drives it for the whole run.
#include "world/startup/controller.h"

#include "client/client.h"
#include "windows/window_set.h"
#include "world/character/keeper.h"
#include "world/definitions.h"
#include "world/depths.h"
#include "world/hud/player_hud.h"
#include "world/world.h"

namespace world {
namespace {

class FontLoader final : public Actor {
public:
    using Actor::Actor;

    void on_create() override { world_.fonts = load_sprite_fonts(runtime().fonts); }
};

class Controller final : public Actor {
public:
    using Actor::Actor;

    void on_create() override {
        world_.client.orx_init(object());
        world_.client.orx_settings(true, game_version);
        runtime().rooms.go_to_next();
        world_.client.smoothing.orx_optimize_set_spc(3);
    }

    void on_network() override { world_.client.orx_network(); }
    void on_step() override {
        // The oldest instance steps first, after the views have followed: the client ticks the
        // windows in the place on the screen where this frame draws them.
        follow_view();
        world_.client.orx_step();
    }
    void on_room_start() override {
        world_.client.on_room_start();
        // A passage is taken after the steps, and the new view would show the windows where
        // the old one had them.
        follow_view();
        world_.windows.place_in_area();
    }
    void on_draw(Canvas&) override { world_.client.orx_draw(); }

    void on_game_end() override {
        // What the last frame changed has not been saved yet.
        save_progress(world_);
        world_.client.orx_logout();
    }

private:
    void follow_view() { world_.windows.orx_show_set_position(window_area(world_)); }
};

}  // namespace

void define_controller(World& world) {
    world.define<FontLoader>({.id = Object::font_loader, .visible = false});
    world.define<Controller>({.id = Object::ORX, .depth = depths::online, .persistent = true});
}

}  // namespace world
