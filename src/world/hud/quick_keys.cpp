// What one key does in the thick of a fight: 1 and 2 drink a potion, R arms the class skill.
#include "base/member.h"
#include "client/client.h"
#include "world/definitions.h"
#include "world/depths.h"
#include "world/drawing.h"
#include "world/hud/buttons.h"
#include "world/world.h"

namespace world {
namespace {

// One row per potion. The three sheet members let one loop serve both: count is the stock, value
// is what gets filled, and most is its limit.
struct Potion {
    Key key;
    std::string_view key_label;
    HudButton button;
    SpriteId icon;
    SheetNumber count;
    SheetNumber value;
    SheetNumber most;
    /// From the icon, on the touch build.
    Vec2 touch_count_offset;
};

// clang-format off
constexpr Potion potions[] = {
    {Key::digit1, "[1]", HudButton::health_potion, sprite::spr_heal_pots,
     &CharacterSheet::health_pots, &CharacterSheet::hp, &CharacterSheet::maxhp, {8, 6}},
    {Key::digit2, "[2]", HudButton::mana_potion, sprite::spr_mana_pots,
     &CharacterSheet::mana_pots, &CharacterSheet::mana, &CharacterSheet::maxmana, {6, 6}},
};
// clang-format on

struct ClassSkill {
    base::Member<SkillSwitch, bool> armed;
    SpriteId icon;
};

/// In the order of the classes.
constexpr ClassSkill class_skills[] = {
    {&SkillSwitch::wizard_skill, sprite::spr_fire_bolt},
    {&SkillSwitch::paladin_skill, sprite::spr_speed_up},
    {&SkillSwitch::archer_skill, sprite::spr_arrow_shower},
    {&SkillSwitch::barbarian_skill, sprite::spr_great_wall},
};

// Classes are numbered from 1 and the table from 0, so class number 3 finds row 2. The result is
// null for a figure without a class, so a caller must check it before use.
const ClassSkill* own_skill(const World& world) {
    const CharacterClass character = world.sheet.character;
    if (character == CharacterClass::none) return nullptr;
    return &class_skills[static_cast<int>(character) - 1];
}

// Since this includes the null check, drawing code that has passed it may use own_skill's result
// directly.
bool skill_shows(const World& world) {
    return own_skill(world) && !world.panels.any_open();
}

void draw_key_label(Canvas& canvas, Vec2 button, std::string_view label) {
    draw_label(canvas, button - Vec2{27, 0}, label, font::ttfDifiner);
}

Colour button_colour(bool pressed_in) {
    return pressed_in ? base::grey : base::white;
}

class Pots final : public Actor {
public:
    using Actor::Actor;

    void on_step() override {
        // The digits of a chat line are no orders.
        if (world_.client.chat.orx_chat_istyping()) return;
        CharacterSheet& sheet = world_.sheet;
        for (const Potion& potion : potions) {
            // A potion is skipped when none is left or the value is already at its limit, so a key
            // press then uses nothing up.
            if (sheet.*potion.count <= 0 || sheet.*potion.value == sheet.*potion.most) continue;
            just_drunk_ = runtime().input.pressed(potion.key);
            if (!just_drunk_) continue;
            // Fills up to the limit, however much was missing: with 40 of 100 health and 3
            // potions, the key gives 100 and leaves 2.
            sheet.*potion.value = sheet.*potion.most;
            sheet.*potion.count -= 1;
        }
    }

    void on_draw_overlay(Canvas& canvas) override {
        if (world_.panels.any_open()) return;
        const bool touch = runtime().options.is_touch();
        for (const Potion& potion : potions) {
            const Vec2 centre = button_centre(world_, potion.button);
            if (touch) draw_disc(canvas, centre, 20, button_colour(just_drunk_), 0.2);
            canvas.draw_sprite(potion.icon, 0, centre);
            // The count stands a little to the right of the icon. On the touch build the offset
            // comes from the table, as it differs between the potions.
            draw_label(canvas, centre + (touch ? potion.touch_count_offset : Vec2{8, 0}),
                       base::number_to_text(world_.sheet.*potion.count), world_.fonts.fontAss);
            if (!touch) draw_key_label(canvas, centre, potion.key_label);
        }
    }

private:
    bool just_drunk_ = false;
};

// Turns the class skill on and off with R. The switch lives in world.skill, where SkillBack reads
// it too, so nothing is kept here.
class Skill final : public Actor {
public:
    using Actor::Actor;

    void on_step() override {
        // Acts when the key is let go, so holding it down switches once. An open panel or a chat
        // line being typed blocks it.
        if (!runtime().input.released(Key::r) || world_.panels.any_open() ||
            world_.client.chat.orx_chat_istyping()) {
            return;
        }
        SkillSwitch& skill = world_.skill;
        skill.pressed_in = !skill.pressed_in;
        // The class's own flag takes the value of pressed_in instead of flipping by itself, so the
        // two are equal after this step.
        if (const ClassSkill* own = own_skill(world_)) skill.*own->armed = skill.pressed_in;
    }

    void on_draw_overlay(Canvas& canvas) override {
        if (!skill_shows(world_)) return;
        const bool touch = runtime().options.is_touch();
        const Vec2 centre = button_centre(world_, HudButton::skill);
        if (touch) draw_disc(canvas, centre, 25, button_colour(world_.skill.pressed_in), 0.5);
        canvas.draw_sprite(own_skill(world_)->icon, 0, centre);
        if (!touch) draw_key_label(canvas, centre, "[R]");
    }
};

/// The desktop build's frames under the three icons. The skill's runs while the skill is armed.
class SkillBack final : public Actor {
public:
    using Actor::Actor;

    void on_step() override {
        // While a skill is armed, the frame counts from 1 to 109, then goes to 0 and round again;
        // disarming sets it back to 0.
        sprite_skill_ = world_.skill.any_armed() ? (sprite_skill_ + 1) % 110 : 0;
    }

    void on_draw_overlay(Canvas& canvas) override {
        // This one test governs the potions' frames as well as the skill's.
        if (!runtime().options.is_desktop() || !skill_shows(world_)) return;
        const auto draw = [&](HudButton button, int frame) {
            canvas.draw_sprite(sprite::spr_skill_background, frame, button_centre(world_, button));
        };
        for (const Potion& potion : potions) draw(potion.button, 0);
        draw(HudButton::skill, sprite_skill_);
    }

private:
    int sprite_skill_ = 0;
};

}  // namespace

void define_quick_keys(World& world) {
    world.define<Pots>({.id = Object::pots});
    world.define<Skill>({.id = Object::skill});
    // The larger depth puts these frames behind the icons that Pots and Skill draw.
    world.define<SkillBack>({.id = Object::skill_back, .depth = depths::button_back});
}

}  // namespace world
