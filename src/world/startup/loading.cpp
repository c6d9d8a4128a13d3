/*
 * Runs the title room's loading strip and holds the game's name above it. Each step asks for the
 * update check's answer, which lets the strip run or stops it. The end of the animation, not a
 * timer, brings the play button.
 */
#include "world/startup/loading.h"

#include "client/client.h"
#include "world/character/save.h"
#include "world/definitions.h"
#include "world/drawing.h"

namespace world {
namespace {

constexpr double strip_speed = 0.08;

/// Each text comes up while the strip is within two frames after its own.
constexpr std::pair<double, std::string_view> phases[] = {
    {9, "Initializing Game"},
    {16, "Optimizing Game"},
    {24, "Starting Game"},
};

class GameName final : public Actor {
public:
    using Actor::Actor;

    // Placed at creation too, so that the name does not wait for its first step to reach its spot.
    void on_create() override { on_step(); }
    void on_step() override { position = runtime().rooms.centre() - Vec2{0, 100}; }
};

}  // namespace

void Loading::on_create() {
    image_speed = strip_speed;
    position = runtime().rooms.centre() + Vec2{0, 100};
    world_.version = load_version(world_.client.storage, 1);
}

void Loading::on_step() {
    if (world_.client.updates.orx_update_check() == 1) {
        // At speed 0 the strip does not reach its animation end, so no play button comes while
        // this answer lasts.
        image_speed = 0;
        text_ = "New Update is Available";
        return;
    }
    image_speed = strip_speed;
    for (const auto& [frame, text] : phases) {
        // Between two ranges the last text stays: "Initializing Game" is set from frame 9 to 11
        // and holds until 16.
        if (image_index >= frame && image_index <= frame + 2) text_ = text;
    }
}

void Loading::on_animation_end() {
    destroy();
    runtime().stage.create(Object::play_btn, position);
}

void Loading::on_draw(Canvas& canvas) {
    draw_self(canvas);
    draw_label(canvas, runtime().rooms.centre() + Vec2{0, 70}, text_, world_.fonts.fontAssLoad);
}

void define_loading(World& world) {
    world.define<Loading>({.id = Object::loading, .sprite = sprite::spr_loading});
    world.define<GameName>({.id = Object::game_name, .sprite = sprite::spr_game_name});
}

}  // namespace world
