/*
 * Creates, moves and ends the projectiles of the attacks, which two tables divide into flyers and
 * spinners. launch makes the object on this client, sets it moving and then shares it. Every copy
 * runs the same step code, and a flyer's copy takes its angle from the synced variables once their
 * notice comes. However a projectile ends, on_destroy passes the end on to the other clients.
 */
#include "world/combat/projectiles.h"

#include <algorithm>
#include <optional>

#include "client/client.h"
#include "platform/ribbon.h"
#include "world/definitions.h"
#include "world/helpers.h"

namespace world {
namespace {

using platform::Ribbon;

/// Flies straight, pointing its way, for so many steps.
struct FlyerKind {
    ObjectId object;
    SpriteId sprite;
    double speed;
    // In steps: at speed 10, the 25 steps of a wizard's orb carry it about 250.
    int range;
    std::optional<Ribbon::Style> trail;
    bool sparkles = false;
};

/// Spins, and after a while slows to a stop.
struct SpinnerKind {
    ObjectId object;
    SpriteId sprite;
    // After these it loses 1 of its speed of 8 each step, so 3 steps here mean a life of about 11
    // and a flight of roughly 50.
    int steps_at_full_speed;
};

constexpr FlyerKind flyer_kinds[] = {
    {Object::archer_arrow, sprite::spr_archer_arrow, 20, 20, {{.width = 8, .slim = true}}},
    {Object::arrow_skill, sprite::spr_arrow_skill, 10, 20, std::nullopt, true},
    {Object::wizard_orb, sprite::spr_wizard_orb, 10, 25, {{.width = 16}}},
};

constexpr SpinnerKind spinner_kinds[] = {
    {Object::weapon_paladin, sprite::spr_weapon_paladin, 3},
    {Object::barbarian_axe, sprite::spr_barbarian_axe, 3},
    {Object::barbarian_skill, sprite::spr_barbarian_skill, 10},
};

constexpr double spinner_speed = 8;
constexpr std::string_view angle_variable = "image_angle";

class Projectile : public Actor {
public:
    using Actor::Actor;

    void on_alarm(int number) override {
        if (number == removal_alarm) destroy();
    }
    void on_collision(Instance&) override { destroy(); }
    void on_destroy() override { world_.client.instances.orx_instance_sync_destroy(*this); }

private:
    // Must differ from the slowing alarm of Spinner, which hands every alarm number on to this
    // class. If they were equal, a spinner would vanish at the moment it should begin to slow.
    static constexpr int removal_alarm = 1;
};

class Flyer final : public Projectile {
public:
    Flyer(World& world, const FlyerKind& kind)
        : Projectile(world), kind_(kind), range_(kind.range) {}

    // The picture's angle is separate from the direction of flight, so a copy has to be told it.
    void on_user_event(int number) override {
        if (number != client::synced_variables_notice) return;
        image_angle = synced_variable(angle_variable).real();
    }

    void on_step() override {
        // Every client counts down for its own copy, so the flight ends even where no word of it
        // arrives.
        if (--range_ <= 0) destroy();
        if (kind_.sparkles) sparkle();
    }

    void on_draw(Canvas& canvas) override {
        if (kind_.trail) ribbon_.draw(canvas, position, *kind_.trail);
        draw_self(canvas);
    }

private:
    void sparkle() {
        platform::Random& random = runtime().random;
        for (const ObjectId part :
             {Object::arrow_part1, Object::arrow_part2, Object::arrow_part3}) {
            const double x = random.integer(-8, 2);
            const double y = random.integer(-8, 8);
            world_.create_shared(part, position + Vec2{x, y}, client::is_onetime);
        }
    }

    const FlyerKind& kind_;
    int range_;
    Ribbon ribbon_;
};

class Spinner final : public Projectile {
public:
    Spinner(World& world, const SpinnerKind& kind) : Projectile(world), kind_(kind) {}

    /// What the sender of a paladin's weapon says it deals. No hit goes by it.
    double damage = 0;

    void on_create() override { set_alarm(slowing_alarm, kind_.steps_at_full_speed); }

    void on_user_event(int number) override {
        if (number != client::synced_variables_notice || !is(Object::weapon_paladin)) return;
        damage = synced_variable("Total_Damage").real();
    }

    void on_alarm(int number) override {
        if (number == slowing_alarm) slowing_ = true;
        Projectile::on_alarm(number);
    }

    void on_step() override {
        depth = -position.y;
        // Each client uses its own pointer, so the same weapon may spin one way here and the other
        // way elsewhere. Only the picture depends on it.
        const double to_pointer = base::direction_to(position, runtime().input.room_pointer());
        image_angle += points_right(to_pointer) ? -30 : 30;
        if (slowing_) set_speed(speed() - 1);
        // Tested after the slowing, so the step that brings the speed to 0 also removes the
        // spinner.
        if (speed() <= 0) destroy();
    }

    void on_outside_room() override { destroy(); }

private:
    static constexpr int slowing_alarm = 0;

    const SpinnerKind& kind_;
    bool slowing_ = false;
};

// The great wall's own axes are left out of the extra collision, or they would end one another in
// flight.
platform::ObjectType projectile_type(ObjectId object, SpriteId sprite) {
    platform::ObjectType type{
        .id = object, .sprite = sprite, .collides_with = {Object::enemy, Object::wall}};
    // The axes of a great wall stop every other projectile.
    if (object != Object::barbarian_skill) type.collides_with.push_back(Object::barbarian_skill);
    return type;
}

}  // namespace

void launch(World& world, ObjectId projectile, Vec2 from, double direction, double angle) {
    platform::Instance* launched = world.runtime.stage.create(projectile, from);
    // With no object made, nothing is shared either.
    if (!launched) return;
    // Whatever is not in the flyer table is taken for a spinner and gets the spinners' speed.
    const auto* flyer = std::ranges::find(flyer_kinds, projectile, &FlyerKind::object);
    const bool is_flyer = flyer != std::end(flyer_kinds);
    launched->set_speed(is_flyer ? flyer->speed : spinner_speed);
    launched->set_direction(direction);
    launched->image_angle = angle;
    // The call names no instance, so it has to come before the orx_instance_sync it belongs to.
    // Spinners go without, since they turn themselves every step.
    if (is_flyer) world.client.instances.orx_instance_sync_var_add(angle_variable, angle);
    world.client.instances.orx_instance_sync(*launched, client::is_extended);
}

client::PlayerId owner_of(const platform::Instance& projectile) {
    // The cast throws std::bad_cast for an object that is not a SharedInstance, so callers must
    // pass only shareable ones.
    return dynamic_cast<const client::SharedInstance&>(projectile).owner;
}

void define_projectiles(World& world) {
    for (const FlyerKind& kind : flyer_kinds) {
        // The object keeps a reference to its kind, so std::cref passes the table's row itself,
        // which lives as long as the program, and not a copy.
        world.define_shareable<Flyer>(projectile_type(kind.object, kind.sprite), std::cref(kind));
    }
    for (const SpinnerKind& kind : spinner_kinds) {
        world.define_shareable<Spinner>(projectile_type(kind.object, kind.sprite), std::cref(kind));
    }
}

}  // namespace world
