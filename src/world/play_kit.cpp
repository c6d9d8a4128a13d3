// The first object of every world room. In the first such room it creates all that goes with the
// player for the rest of the run; in every room, the camera and the room's banner.
#include "world/definitions.h"
#include "world/world.h"

namespace world {
namespace {

/// In the order of their steps: the player acts on this frame's totals, sticks and switches.
// clang-format off
constexpr ObjectId companions[] = {
    Object::GLOBAL,
    Object::touch_sticks, Object::touch_keys, Object::chat_btn, Object::chat, Object::chat_init,
    Object::stats, Object::hall_of_fame, Object::high_score, Object::skill_back, Object::skill,
    Object::pots, Object::player_hud, Object::cursor,
    Object::stat_back, Object::sword_slot, Object::armor_slot, Object::shoes_slot, Object::acce_slot,
    Object::add_pow, Object::add_vit, Object::add_int, Object::add_spd, Object::add_crit,
    Object::player,
};
// clang-format on

class PlayKit final : public Actor {
public:
    using Actor::Actor;

    void on_create() override {
        platform::Stage& stage = runtime().stage;
        // First, since it sets the size of the overlay by which the touch controls are placed.
        Instance& camera = *stage.create(Object::camera, position);
        if (!world_.player()) enter_world();
        camera.position = world_.player()->position;
        stage.create(Object::map_indicator, position);
        destroy();
    }

private:
    void enter_world() {
        for (const ObjectId object : companions) {
            runtime().stage.set_persistent(object, true);
            runtime().stage.create(object, position);
        }
        world_.inventory().enter_world();
    }
};

}  // namespace

void define_play_kit(World& world) {
    world.define<PlayKit>({.id = Object::play_kit, .visible = false});
}

}  // namespace world
