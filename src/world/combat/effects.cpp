// What a fight leaves in the air for a moment: the sparks of skill arrows and meteors, and the
// splash of a hit.
#include "world/definitions.h"
#include "world/depths.h"
#include "world/world.h"

namespace world {
namespace {

struct SparkKind {
    ObjectId object;
    SpriteId sprite;
    bool among_figures;
};

constexpr SparkKind spark_kinds[] = {
    {Object::arrow_part1, sprite::spr_arrow_part1, false},
    {Object::arrow_part2, sprite::spr_arrow_part2, false},
    {Object::arrow_part3, sprite::spr_arrow_part3, false},
    {Object::meteor_part1, sprite::spr_meteor_part1, true},
    {Object::meteor_part2, sprite::spr_meteor_part2, true},
    {Object::meteor_part3, sprite::spr_meteor_part3, true},
};

class Spark final : public Actor {
public:
    Spark(World& world, const SparkKind& kind) : Actor(world), kind_(kind) {}

    void on_create() override {
        constexpr Vec2 scales[] = {{0.7, 0.7}, {0.4, 0.4}, {0.4, 0.7}, {0.7, 0.4}};
        runtime().random.reseed();
        image_scale = scales[runtime().random.integer(0, 3)];
    }

    void on_step() override {
        if (image_scale.x > 0 || image_scale.y > 0) {
            image_scale -= {0.03, 0.03};
        } else {
            destroy();
        }
        if (kind_.among_figures) depth = -position.y;
    }

private:
    const SparkKind& kind_;
};

class Splash final : public Actor {
public:
    using Actor::Actor;

    // A hit is taken after the steps, just before the frames turn: the first picture would be
    // passed over before anyone saw it. So the splash turns from the frame after its first.
    void on_create() override { image_speed = 0; }
    void on_draw(Canvas& canvas) override {
        draw_self(canvas);
        image_speed = 1;
    }
    void on_animation_end() override { destroy(); }
};

}  // namespace

void define_combat_effects(World& world) {
    for (const SparkKind& kind : spark_kinds) {
        world.define_shareable<Spark>({.id = kind.object, .sprite = kind.sprite}, std::cref(kind));
    }
    world.define_shareable<Splash>(
        {.id = Object::fx_splash, .sprite = sprite::spr_fx_splash, .depth = depths::splash});
}

}  // namespace world
