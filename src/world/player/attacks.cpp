/*
 * Turns held buttons, clicks and armed skills into projectiles, speed and spent mana, once in each
 * step. A held attack runs a countdown and fires at its end, while the fire bolt waits for a click
 * or tap and R casts the paladin's and barbarian's skills at once. Those skills pay through
 * `spend_mana`; the arrow shower tests its cost early and pays only when a shot leaves. An open
 * panel halts all of this, but a running speed-up still wears off.
 */
#include "world/player/attacks.h"

#include <optional>

#include "client/client.h"
#include "world/combat/projectiles.h"

namespace world {
namespace {

using platform::Button;

constexpr double arrow_shower_cost = 20;
constexpr double speed_up_cost = 10;
constexpr double fire_bolt_cost = 30;
constexpr double great_wall_cost = 5;

std::optional<ObjectId> class_projectile(CharacterClass character, const SkillSwitch& skill) {
    switch (character) {
        case CharacterClass::wizard: return Object::wizard_orb;
        case CharacterClass::paladin: return Object::weapon_paladin;
        case CharacterClass::archer:
            return skill.archer_skill ? Object::arrow_skill : Object::archer_arrow;
        case CharacterClass::barbarian: return Object::barbarian_axe;
        case CharacterClass::none: break;
    }
    return std::nullopt;
}

}  // namespace

void Attacks::step() {
    if (!world_.panels.cover_screen()) {
        if (attack_held()) attack();
        if (world_.skill.wizard_skill) fire_bolt();
        if (world_.runtime.input.released(Key::r) && !world_.client.chat.orx_chat_istyping()) {
            if (world_.sheet.character == CharacterClass::paladin) speed_up();
            if (world_.sheet.character == CharacterClass::barbarian) great_wall();
        }
    }
    wear_off_speed_up();
}

bool Attacks::attack_held() const {
    const platform::Runtime& runtime = world_.runtime;
    if (runtime.options.is_touch()) return world_.sticks.aim.held();
    return runtime.options.is_desktop() && runtime.input.held(Button::left);
}

void Attacks::attack() {
    CharacterSheet& sheet = world_.sheet;
    const auto projectile = class_projectile(sheet.character, world_.skill);
    if (!projectile) return;
    const bool arrow_shower = projectile == Object::arrow_skill;
    // Tested before the countdown moves: an archer with the skill armed and too little mana stands
    // still in the wait and does not fall back to plain arrows.
    if (arrow_shower && sheet.total_mana < arrow_shower_cost) return;

    // Speed shortens the wait. At a total speed of 0 a shot takes 300 steps, at 9 it takes 30.
    aspd_ -= 1 + sheet.total_spd;
    if (aspd_ > 0) return;
    aspd_ = maspd;
    if (arrow_shower) sheet.mana -= arrow_shower_cost;
    launch(world_, *projectile, figure_.position, figure_.direction(), figure_.direction());
}

void Attacks::speed_up() {
    const platform::Options& options = world_.runtime.options;
    if (!options.is_desktop() && !options.is_touch()) return;
    // Paying again while it runs does not make it last longer.
    if (spend_mana(speed_up_cost) && speed_duration_ == 0) speed_duration_ = 50;
}

void Attacks::wear_off_speed_up() {
    // Stops at 0, since a count below it would raise the walking speed no more yet never meet the
    // test for 0 again. A cast sets 50 and loses 1 in the same step, after the walking, so 49
    // faster steps follow.
    if (speed_duration_ == 0) return;
    if (--speed_duration_ == 0 && world_.runtime.options.is_touch()) world_.skill.reset();
}

void Attacks::fire_bolt() {
    platform::Runtime& runtime = world_.runtime;
    const bool clicked = runtime.options.is_desktop() && runtime.input.released(Button::left);
    // A touch that holds either stick is steering, so it does not count as a cast.
    const bool tapped = runtime.options.is_touch() && runtime.input.pressed(Button::left) &&
                        !world_.sticks.walk.held() && !world_.sticks.aim.held();
    if (!clicked && !tapped) return;
    // The order matters: while an earlier range exists, the test ends before any mana is spent.
    if (runtime.stage.first(Object::wizard_meteor_range) || !spend_mana(fire_bolt_cost)) return;
    // On touch each cast disarms the skill; on the desktop it stays armed for the next click.
    if (tapped) world_.skill.reset();
    runtime.stage.create(Object::wizard_meteor_range, runtime.input.room_pointer());
}

void Attacks::great_wall() {
    if (!spend_mana(great_wall_cost)) return;
    // One payment covers all eight projectiles, which leave 45 degrees apart.
    for (const double direction : {90, 0, 180, 270, 45, 135, 225, 315}) {
        launch(world_, Object::barbarian_skill, figure_.position, direction, figure_.direction());
    }
    world_.skill.reset();
}

bool Attacks::spend_mana(double cost) {
    if (world_.sheet.total_mana < cost) return false;
    world_.sheet.mana -= cost;
    return true;
}

}  // namespace world
