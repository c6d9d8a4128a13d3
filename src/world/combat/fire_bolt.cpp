// The wizard's fire bolt: a target area, which only its caster has, calls down meteors that
// everyone sees. The caster's client steers them.
#include "client/client.h"
#include "world/definitions.h"
#include "world/depths.h"
#include "world/helpers.h"
#include "world/world.h"

namespace world {
namespace {

// Rolls at 10 percent in each of its 150 steps, so it calls down about 15 meteors in all.
class TargetArea final : public Actor {
public:
    using Actor::Actor;

    void on_create() override { runtime().random.reseed(); }

    void on_step() override {
        // The roll below still runs in the last step.
        if (--life_duration_ <= 0) destroy();
        if (chance_ext(runtime().random, 10)) call_down_meteor();
        depth = depths::target_area;
    }

private:
    void call_down_meteor() {
        const double across = runtime().random.integer(-32, 32);
        world_.create_shared(Object::wizard_metor_skill, world_.view_corner() + Vec2{across, -16},
                             client::is_full);
    }

    int life_duration_ = 150;
};

class Meteor final : public Actor {
public:
    using Actor::Actor;

    // The offset is drawn once and kept, so each meteor holds to its own spot, up to 128 across
    // and 64 up or down from the middle.
    void on_create() override {
        platform::Random& random = runtime().random;
        random.reseed();
        aim_offset_.x = random.integer(-128, 128);
        aim_offset_.y = random.integer(-64, 64);
    }

    void on_step() override {
        // Copies on other clients stop here. They neither steer nor make sparks, because the
        // owner's sparks are already shared.
        if (!world_.client.instances.orx_instance_is_owner(*this)) return;
        platform::Random& random = runtime().random;
        const Instance* area = runtime().stage.first(Object::wizard_meteor_range);
        // The aim is taken anew each step, so the meteor follows the area if it moves; the speed
        // varies between 10 and 15.
        if (area) move_toward(area->position + aim_offset_, random.integer(10, 15));
        if (armed_ && destroy_duration_ > 0) --destroy_duration_;
        // When the area is gone there is nothing left to aim at, so its remaining meteors end with
        // it.
        if (!area || (armed_ && destroy_duration_ == 0)) destroy();
        depth = -position.y;
        for (const ObjectId part :
             {Object::meteor_part1, Object::meteor_part2, Object::meteor_part3}) {
            world_.create_shared(part, position + scatter(random, 16), client::is_onetime);
        }
    }

    // The area exists on the caster's client alone, so a meteor is armed only there. Before that,
    // enemies in its path don't stop it.
    void on_collision(Instance& other) override {
        if (other.is(Object::wizard_meteor_range)) {
            armed_ = true;
            // Each such collision draws the time afresh; a 0 ends the meteor in its next step.
            destroy_duration_ = runtime().random.integer(0, 30);
        } else if (armed_) {
            destroy();
        }
    }

private:
    /// From the middle of the target area.
    Vec2 aim_offset_;
    /// Once it has touched the target area, it bursts on an enemy or when its time is up.
    bool armed_ = false;
    int destroy_duration_ = 0;
};

}  // namespace

void define_fire_bolt(World& world) {
    world.define<TargetArea>({.id = Object::wizard_meteor_range,
                              .sprite = sprite::spr_wizard_meteor_range,
                              .depth = depths::target_area});
    world.define_shareable<Meteor>({.id = Object::wizard_metor_skill,
                                    .sprite = sprite::spr_wizard_metor_skill,
                                    .collides_with = {Object::wizard_meteor_range, Object::enemy}});
}

}  // namespace world
