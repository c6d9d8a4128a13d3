// The burst that marks a new level. Only the burst is shared: each client makes its own sparks.
#include "world/definitions.h"
#include "world/depths.h"
#include "world/helpers.h"
#include "world/world.h"

namespace world {
namespace {

class LevelUpBurst final : public Actor {
public:
    using Actor::Actor;

    void on_create() override {
        // The count is drawn once, when the loop starts, and not again for each pass.
        for (int sparks = runtime().random.integer(10, 20); sparks > 0; --sparks) {
            runtime().stage.create(Object::fx_particle_yellow, position);
        }
    }

    void on_step() override { rise_and_fade(*this, 2, 0.04); }
};

class Spark final : public Actor {
public:
    using Actor::Actor;

    void on_create() override {
        // Each spark draws its own direction, so together they scatter around the burst at one
        // common speed.
        set_direction(runtime().random.integer(0, 360));
        set_speed(5);
    }

    void on_step() override {
        // From a scale of 1 a spark lasts about 20 steps and flies about 100 pixels. The test is
        // for zero or less because repeated subtraction need not land exactly on zero.
        image_scale -= {0.05, 0.05};
        if (image_scale.x <= 0) destroy();
    }
};

}  // namespace

void define_level_up(World& world) {
    world.define_shareable<LevelUpBurst>({.id = Object::fx_level_up,
                                          .sprite = sprite::spr_fx_level_up,
                                          .depth = depths::floating_text});
    // Not shareable, unlike the burst: shared sparks would come on top of those that each client's
    // burst creates.
    world.define<Spark>({.id = Object::fx_particle_yellow,
                         .sprite = sprite::spr_fx_particle_yellow,
                         .depth = depths::floating_text});
}

}  // namespace world
