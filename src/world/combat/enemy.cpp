/*
 * Moves, draws and kills the wandering enemies, with one class serving each row of a table of
 * kinds. The step steers an enemy only on its owner's client, while each client takes its own
 * player's hits off its own copy. The hit that brings the hit points to 0 or below removes the
 * enemy, pays the experience and rolls for loot. Drawing only reads what the step and the hits
 * have left.
 */
#include "world/combat/enemy.h"

#include "client/client.h"
#include "world/combat/damage.h"
#include "world/combat/loot.h"
#include "world/combat/projectiles.h"
#include "world/definitions.h"
#include "world/drawing.h"
#include "world/helpers.h"
#include "world/hud/indicators.h"

namespace world {
namespace {

constexpr EnemyKind enemy_kinds[] = {
    {.object = Object::bat,
     .label = "Lv. 1 Bat",
     .hit_points = 94,
     .experience = 10,
     .loot = {Object::item_bat_wing, Object::item_bat_tongue},
     .right = sprite::spr_bat_right,
     .left = sprite::spr_bat_left,
     .animation_speed = 0.5,
     .shadow_y = -38,
     .shares_splash = true},
    {.object = Object::squirel,
     .label = "Lv. 5 Squirrel",
     .hit_points = 216,
     .experience = 50,
     .loot = {Object::item_leaf, Object::item_garlet},
     .right = sprite::spr_squirel_run_right,
     .left = sprite::spr_squirel_run_left,
     .animation_speed = 0.2,
     .shadow_y = -38,
     .shares_splash = false},
    {.object = Object::frog,
     .label = "Lv. 1 Frog",
     .hit_points = 126,
     .experience = 10,
     .loot = {Object::item_clover, Object::item_pou},
     .right = sprite::spr_gfrog_run_right,
     .left = sprite::spr_gfrog_run_left,
     .animation_speed = 0.5,
     .shadow_y = -32,
     .shares_splash = true},
};

constexpr double wander_speed = 1;
// Rolled once for each of two ways, so roughly one step in 25 tries a turn.
constexpr double turn_chance = 1.0 / 50;
// For each item by itself: about 19 kills in 100 drop something, and 1 in 100 drops both.
constexpr double loot_percent = 10;
/// The frame of the hit, and thirty more.
constexpr int bar_frames = 31;

}  // namespace

Enemy::Enemy(World& world, const EnemyKind& kind)
    : Actor(world), kind_(kind), enemy_hp_(kind.hit_points), hp_delay_(kind.hit_points) {}

void Enemy::on_create() {
    image_speed = kind_.animation_speed;
    // A copy that moved away could never follow its original back onto an obstacle.
    if (world_.client.instances.orx_instance_created_by_sync()) return;
    if (runtime().stage.distance(*this, Object::solid) < 10) {
        position = random_spawn_point(runtime());
    }
}

void Enemy::on_step() {
    // Only the steering is left to the owner. Depth, picture and bar are worked out on every
    // client for its own copy.
    if (world_.client.instances.orx_instance_is_owner(*this)) move_state();
    depth = -position.y;
    sprite_index = points_right(direction()) ? kind_.right : kind_.left;
    // After a hit of 20 on a fresh bat, the green part stands at 74 at once, while the red part
    // comes down from 94 by 1 a step.
    hp_delay_ = approach(hp_delay_, enemy_hp_, 1);
    if (alpha_cooldown_ > 0) --alpha_cooldown_;
}

/// Runs alternate between across and up or down.
void Enemy::move_state() {
    // An enemy that stands still counts as running up or down, so its first run goes across. The
    // axis is fixed before the loop, so a turn made in the first pass doesn't change the second.
    const Vec2 axis = velocity().x == 0 ? Vec2{1, 0} : Vec2{0, 1};
    // If both ways pass, the later one wins, which is the positive direction.
    for (const Vec2 way : {-axis, axis}) {
        if (chance(runtime().random, turn_chance) &&
            runtime().stage.is_free(*this, position + way * 4)) {
            set_velocity(way * wander_speed);
        }
    }
}

void Enemy::on_collision(Instance& other) {
    if (other.is(Object::solid)) {
        bounce();
    } else if (is_hit_by(other)) {
        take_hit(other.object());
    }
}

// Hits by other players' projectiles are ignored here; those count on their own clients.
bool Enemy::is_hit_by(const Instance& projectile) const {
    if (owner_of(projectile) != world_.client.self.orx_self_playerid()) return false;
    // A meteor can cross enemies on its way to the target area, so it only counts against one less
    // than 32 from that area.
    return !projectile.is(Object::wizard_metor_skill) ||
           runtime().stage.distance(*this, Object::wizard_meteor_range) < 32;
}

void Enemy::take_hit(ObjectId projectile) {
    const CharacterSheet& sheet = world_.sheet;
    // Intelligence is the base value, because the equipment's eq_int goes into mana and not into
    // spells. With a total power of 20, a paladin's weapon takes 20, or 40 when critical.
    const double damage = roll_damage(
        projectile, {sheet.total_pow, sheet.intelligence, sheet.total_crit}, runtime().random);
    enemy_hp_ -= damage;
    show_damage(world_, position, damage);
    alpha_cooldown_ = bar_frames;
    if (kind_.shares_splash) {
        world_.create_shared(Object::fx_splash, position, client::is_onetime);
    } else {
        runtime().stage.create(Object::fx_splash, position);
    }
    if (enemy_hp_ <= 0) die();
}

// The other clients must be told, since their copies still have their own hit points. The reward
// is worked out after destroy() and still reads kind_ and position, so the object has to outlive
// that call.
void Enemy::die() {
    world_.client.instances.orx_instance_sync_destroy(*this);
    destroy();
    world_.sheet.expr += kind_.experience;
    for (const ObjectId item : kind_.loot) {
        if (chance_ext(runtime().random, loot_percent)) drop_loot(world_, item, position);
    }
}

void Enemy::on_room_end() {
    client::InstanceSync& sync = world_.client.instances;
    // Only an owner steers its enemy, so one that leaves the room passes it on.
    if (sync.orx_instance_is_owner(*this)) sync.orx_instance_handover(*this);
}

void Enemy::on_draw(Canvas& canvas) {
    draw_shadow(runtime(), position + Vec2{-4, kind_.shadow_y}, 0.4, sprite_index, -32);
    canvas.draw_sprite(sprite_index, image_index, position);
    draw_label(canvas, position + Vec2{0, 32}, kind_.label, world_.fonts.fontAss, base::red);
    if (alpha_cooldown_ == 0) return;
    // The bar's width is the share of the kind's full hit points: 47 of 94 draws it at half.
    const auto draw_bar = [&](SpriteId bar, double hit_points) {
        canvas.draw_sprite(bar, 0, position - Vec2{32, 48},
                           {.scale = {hit_points / kind_.hit_points, 1}});
    };
    // The order matters: green covers red and red covers the back, so the red still visible is
    // what was just lost.
    draw_bar(sprite::spr_e_barback, kind_.hit_points);
    draw_bar(sprite::spr_ebarfront_red, hp_delay_);
    draw_bar(sprite::spr_e_barfront_green, enemy_hp_);
}

// The room must measure at least 256 each way, or the lower bound passes the upper. A width of 640
// gives x from 128 to 512.
Vec2 random_spawn_point(platform::Runtime& runtime) {
    constexpr int margin = 128;
    const base::Size room = runtime.rooms.room().size;
    const double x = runtime.random.integer(margin, room.width - margin);
    const double y = runtime.random.integer(margin, room.height - margin);
    return {x, y};
}

void define_enemies(World& world) {
    // The shared parent lets projectiles and meteors name one object to collide with every kind.
    world.define({.id = Object::enemy});
    std::vector<ObjectId> touches = projectiles_that_hurt_enemies();
    touches.push_back(Object::solid);
    for (const EnemyKind& kind : enemy_kinds) {
        world.define_shareable<Enemy>({.id = kind.object,
                                       .parent = Object::enemy,
                                       .sprite = kind.right,
                                       .collides_with = touches},
                                      std::cref(kind));
    }
}

}  // namespace world
