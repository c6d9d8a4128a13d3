// The local player's figure, made once on entering the world and carried from room to room. Each
// client applies the arena's hits to its own player alone.
#include "client/client.h"
#include "world/character/save.h"
#include "world/character/weapons.h"
#include "world/combat/damage.h"
#include "world/combat/loot.h"
#include "world/combat/projectiles.h"
#include "world/definitions.h"
#include "world/drawing.h"
#include "world/helpers.h"
#include "world/hud/indicators.h"
#include "world/player/attacks.h"
#include "world/player/broadcast.h"
#include "world/player/other_player.h"
#include "world/player/walking.h"
#include "world/player/ways.h"
#include "world/scripts.h"

namespace world {
namespace {

using namespace sprite;
using platform::to_number;

/// Running right and left, then idle right and left.
struct Body {
    SpriteId rr;
    SpriteId rl;
    SpriteId ir;
    SpriteId il;
};

/// By class.
constexpr Body bodies[] = {
    {spr_egg, spr_egg, spr_egg, spr_egg},
    {spr_wizard_run_right, spr_wizard_run_left, spr_wizard_idle_right, spr_wizard_idle_left},
    {spr_paladin_run_right, spr_paladin_run_left, spr_paladin_idle_right, spr_paladin_idle_left},
    {spr_archer_run_right, spr_archer_run_left, spr_archer_idle_right, spr_archer_idle_left},
    {spr_barbarian_run_right, spr_barbarian_run_left, spr_barbarian_idle_right,
     spr_barbarian_idle_left},
};

constexpr std::pair<Key, ObjectId> admin_drops[] = {
    {Key::f1, Object::item_bat_wing},
    {Key::f2, Object::item_bat_tongue},
    {Key::f3, Object::item_leaf},
    {Key::f4, Object::item_garlet},
};

// Ties together the aim, walking, attacks and broadcast of the player at this client. Its step has
// a fixed order: the aim comes first because sprites, shots and the weapon's place depend on it,
// and `publish` comes after them so that it sends this step's values. Collisions handle walls,
// passages and hits apart from the step.
class Player final : public client::Figure {
public:
    explicit Player(World& world) : world_(world) {}

    void on_create() override {
        platform::Rooms& rooms = runtime().rooms;
        const Place place = load_place(world_.client.storage, {rooms.current(), position});
        position = place.position;
        if (place.room != rooms.current()) rooms.go_to(place.room);
        if (rooms.current() == room::rm_pvp_room) respawn();
        // Escaped once here, because the name is drawn in every frame.
        name_self_ = platform::escape_text(world_.client.self.orx_self_name());
        image_speed = 0.4;
        depth = -position.y;
    }

    void on_step() override {
        world_.client.callbacks.orx_script_set_chat_receive(script::chat_receive);
        depth = -position.y;
        // The others see the body and the weapon a little late.
        broadcast_.other_sprite = to_number(std::exchange(other_sprite_, sprite_index));
        // Both are taken before `choose_sprites` runs. The weapon sent is the one chosen in the
        // last step; the body passes through `other_sprite_` as well and is the one chosen two
        // steps ago.
        broadcast_.weapon_sprite = to_number(weapon_sprite_);

        aim();
        choose_sprites();
        // Uses the speed left by the last `attacks_.step()`, so a speed-up cast in this step is
        // felt from the next one.
        walking_.step(attacks_.walking_speed());
        squash();
        attacks_.step();
        advance_admin_effects();
        publish();

        if (!world_.client.connection.orx_info_isconnected()) {
            runtime().dialogs.message("Connection Lost!");
            runtime().restart_game();
            // The game is about to restart, so neither a respawn nor a drop should follow.
            return;
        }
        // Death is judged by the total, which counts more than the base `hp` that hits are taken
        // from.
        if (world_.sheet.total_hp <= 0) respawn();
        if (is_admin()) drop_items();
    }

    // A passage or a death moves the figure after its step, and the room that it leads to is drawn
    // before the next one.
    void on_room_start() override { depth = -position.y; }

    // Walls and passages act in every room. What else the figure is defined to touch is a
    // projectile, and those count only in the arena.
    void on_collision(Instance& other) override {
        if (other.is(Object::solid)) {
            walking_.slide();
        } else if (other.is(Object::way)) {
            take_way(other.object());
        } else if (runtime().rooms.current() == room::rm_pvp_room) {
            take_hit(other);
        }
    }

    void on_draw(Canvas& canvas) override {
        const platform::SpriteStyle plain{.angle = image_angle, .alpha = image_alpha};
        // Changes the scale alone, so the weapon and the body keep the figure's angle, blend and
        // alpha.
        const auto scaled = [&](Vec2 scale) {
            return platform::SpriteStyle{scale, plain.angle, plain.blend, plain.alpha};
        };
        canvas.draw_sprite(weapon_sprite_, 0, position + weapon_offset(), scaled({w_xscale(), 1}));
        draw_label(canvas, position + Vec2{0, 32}, name_self_, world_.fonts.fontAss);
        draw_shadow(runtime(), position - Vec2{0, 48}, 0.4, sprite_index, -32);
        if (is_admin()) broadcast_.draw_admin_effects(canvas, position);
        // The squash multiplies the figure's own scale and does not replace it, so the two can
        // change independently.
        canvas.draw_sprite(sprite_index, image_index, position,
                           scaled({image_scale.x * draw_scale_.x, draw_scale_.y}));

        const Vec2 bar = position + Vec2{-32, 38};
        canvas.draw_sprite(spr_speed_back, 0, bar);
        // The bar shrinks as the next shot nears: with 150 of 300 left it is drawn at half its
        // width.
        canvas.draw_sprite(spr_speed_bar, 0, bar, {.scale = {attacks_.countdown(), 1}});
    }

private:
    bool is_admin() const { return world_.client.self.orx_self_admin_rights() != 0; }
    // Mirrors the weapon, and through `weapon_offset` its side as well. Facing right gives -1 and
    // puts it 8 pixels to the left of the figure; facing left gives 1 and 8 pixels to the right.
    double w_xscale() const { return points_right(direction()) ? -1 : 1; }
    Vec2 weapon_offset() const { return {8 * w_xscale(), -8}; }

    void aim() {
        const platform::Options& options = runtime().options;
        if (options.is_touch()) set_direction(world_.sticks.aim.direction());
        if (options.is_desktop()) {
            // The pointer is taken in room coordinates, like the figure's position, so the aim
            // stays right when the view moves.
            set_direction(base::direction_to(position, runtime().input.room_pointer()));
        }
    }

    void choose_sprites() {
        const CharacterSheet& sheet = world_.sheet;
        const bool right = points_right(direction());
        if (walking_.any_key_held() || world_.sticks.walk.held()) {
            sprite_index = right ? body_.rr : body_.rl;
        } else {
            sprite_index = right ? body_.ir : body_.il;
        }
        // A new class shows in the body from the next step on, and in the weapon at once.
        body_ = bodies[static_cast<int>(sheet.character)];
        // When the class has no weapon to show, the last sprite stays.
        weapon_sprite_ = class_weapon(sheet).value_or(weapon_sprite_);
    }

    /// The body gives with each footfall.
    void squash() {
        // Both axes ease back to 1 by 0.05 a step, so a squash of 1.2 by 0.8 is gone after about
        // four steps.
        draw_scale_ = {approach(draw_scale_.x, 1, 0.05), approach(draw_scale_.y, 1, 0.05)};
        const bool footfall = animation_hit_frame(*this, 1) || animation_hit_frame(*this, 4);
        // Set after the easing, so that the full squash is seen in the step of the footfall.
        if (footfall && walking_.any_key_held()) draw_scale_ = {1.2, 0.8};
    }

    /// On two steps of every three.
    void advance_admin_effects() {
        frames_ = (frames_ + 1) % 3;
        // `frames_` runs 1, 2, 0, and only the 0 holds the picture back. The 60 frames of an
        // effect thus take 90 steps.
        if (frames_ != 0) fx_image_index_ = (fx_image_index_ + 1) % 60;
    }

    void publish() {
        const CharacterSheet& sheet = world_.sheet;
        const bool typing = world_.client.chat.orx_chat_istyping();
        broadcast_.other_pow = sheet.total_pow;
        broadcast_.other_vit = sheet.total_vit;
        broadcast_.other_int = sheet.intelligence;
        broadcast_.other_spd = sheet.total_spd;
        broadcast_.other_crit = sheet.total_crit;
        broadcast_.other_xscale = w_xscale();
        broadcast_.other_xoffset = weapon_offset().x;
        broadcast_.other_yoffset = weapon_offset().y;
        broadcast_.other_typing = to_number(typing ? spr_typing : spr_not_typing);
        // Both effects share one frame counter. Their sprites were set with the member and are
        // sent unchanged.
        broadcast_.other_fx1 = broadcast_.other_fx2 = fx_image_index_;
        broadcast_.publish(world_.client.self);
    }

    // The caller has already checked for administrator rights; this only maps keys to items.
    void drop_items() {
        for (const auto& [key, item] : admin_drops) {
            if (runtime().input.pressed(key)) drop_loot(world_, item, position);
        }
    }

    void take_way(ObjectId object) {
        platform::Rooms& rooms = runtime().rooms;
        // The same kind of passage may lead elsewhere from another room, so the search needs both
        // the object and the room.
        const Way* way = find_way(object, rooms.current());
        // A passage without an entry for this room does nothing.
        if (!way) return;
        position = way->arrival.value_or(rooms.centre());
        rooms.go_to(way->to);
        // Only some ways carry a class; the others leave the player's class as it is.
        if (way->character) world_.sheet.character = *way->character;
    }

    void take_hit(Instance& projectile) {
        const client::PlayerId owner = owner_of(projectile);
        // Leaves before the projectile is destroyed, so the player's own shots fly on through the
        // figure.
        if (owner == world_.client.self.orx_self_playerid()) return;
        // The damage is worked out from the attacker's last broadcast. If the owner has no figure
        // here there are no stats to use, so the hit costs nothing, but the projectile is still
        // used up.
        if (const OtherPlayer* attacker = find_figure(world_, owner)) {
            const PlayerBroadcast& told = attacker->broadcast();
            const double damage =
                roll_damage(projectile.object(), {told.other_pow, told.other_int, told.other_crit},
                            runtime().random);
            // Only the base is lowered here; the next step finds out whether the player died.
            world_.sheet.hp -= damage;
            show_damage(world_, position, damage);
        }
        // Comes before the local `destroy`, while the projectile still stands here to be named to
        // the others.
        world_.client.instances.orx_instance_sync_destroy(projectile);
        projectile.destroy();
    }

    // Serves a death and also a game that begins in the arena, which `on_create` sends back to
    // town. Health returns to the base maximum; mana is not refilled.
    void respawn() {
        position = runtime().rooms.centre();
        runtime().rooms.go_to(room::rm_mid_town);
        world_.sheet.hp = world_.sheet.maxhp;
    }

    // Declared before `walking_` and `attacks_`, whose initialisers use it.
    World& world_;
    Walking walking_{world_, *this};
    Attacks attacks_{world_, *this};
    // The two effect sprites are set only here, as `publish` fills in just the values that change.
    PlayerBroadcast broadcast_{.other_fx1_sprite = to_number(spr_fx_admin_crown),
                               .other_fx2_sprite = to_number(spr_fx_green_flare)};
    std::string name_self_;
    Body body_ = bodies[static_cast<int>(CharacterClass::none)];
    // Holds the body's sprite for one step on its way into the broadcast.
    SpriteId other_sprite_ = spr_egg;
    SpriteId weapon_sprite_ = spr_no_weapon;
    Vec2 draw_scale_{1, 1};
    int frames_ = 0;
    int fx_image_index_ = 0;
};

}  // namespace

void define_player(World& world) {
    std::vector<ObjectId> touches = projectiles_that_hurt_players();
    // `on_collision` sorts by these kinds: whatever is added here and is neither solid nor a way
    // is treated as a projectile in the arena.
    touches.insert(touches.end(), {Object::solid, Object::way});
    world.define<Player>(
        {.id = Object::player, .sprite = spr_egg, .persistent = true, .collides_with = touches});
}

}  // namespace world
