// The touch build's stand-ins for keyboard and mouse: two sticks, and on-screen keys that lie over
// the HUD's icons and send the desktop's key codes.
#include <span>

#include "world/definitions.h"
#include "world/hud/buttons.h"
#include "world/world.h"

namespace world {
namespace {

/// In the order of the classes, from none on.
constexpr SpriteId aim_knobs[] = {sprite::spr_knob_aim, sprite::spr_knob_wizard,
                                  sprite::spr_knob_paladin, sprite::spr_knob_archer,
                                  sprite::spr_knob_barbarian};

// Sets up the sticks, then advances and draws them, but does not own them: their state lies in
// world_.sticks, where other objects can reach it. Kept here is only the class for which the aim
// knob was last chosen. Off the touch build each handler returns at once, so the sticks stay as
// they were constructed.
class TouchSticks final : public Actor {
public:
    using Actor::Actor;

    void on_create() override {
        if (!runtime().options.is_touch()) return;
        // The sticks stand 96 in from the lower corners. On an overlay of 1280 by 720, walk is
        // centred at (96, 624) and aim at (1184, 624).
        world_.sticks.walk.set_up({.centre = {inset, world_.overlay_size().y - inset},
                                   .base = sprite::spr_stick_walk,
                                   .knob = sprite::spr_knob_walk});
        set_up_aim();
    }

    void on_step() override {
        if (!runtime().options.is_touch()) return;
        // The aim knob shows the class, so a change of class sets that stick up anew before it
        // advances. The walk stick looks the same for all classes and is left alone.
        if (knob_class_ != world_.sheet.character) set_up_aim();
        world_.sticks.walk.advance(runtime().input);
        world_.sticks.aim.advance(runtime().input);
    }

    void on_draw_overlay(Canvas& canvas) override {
        if (!runtime().options.is_touch()) return;
        world_.sticks.walk.draw(canvas);
        world_.sticks.aim.draw(canvas);
    }

private:
    static constexpr double inset = 96;

    // The class's number is the index into aim_knobs. A class added to the enum needs its knob at
    // the same place in that table, or the lookup runs past the end.
    void set_up_aim() {
        knob_class_ = world_.sheet.character;
        world_.sticks.aim.set_up({.centre = world_.overlay_size() - Vec2{inset, inset},
                                  .base = sprite::spr_stick_aim,
                                  .knob = aim_knobs[static_cast<int>(knob_class_)]});
    }

    CharacterClass knob_class_ = CharacterClass::none;
};

struct ScreenKey {
    HudButton button;
    Key key;
};

constexpr ScreenKey hud_keys[] = {
    {HudButton::status, Key::c},
    {HudButton::top_players, Key::h},
    {HudButton::inventory, Key::i},
    {HudButton::close, Key::escape},
    {HudButton::chat, Key::t},
    {HudButton::health_potion, Key::digit1},
    {HudButton::mana_potion, Key::digit2},
    {HudButton::skill, Key::r},
};
// Kept apart from the HUD's keys because a different object, chat_btn, adds it: Enter is on the
// screen only once that object has been created.
constexpr ScreenKey chat_keys[] = {{HudButton::chat_input, Key::enter}};

/// Adds its keys, which then stay for the rest of the run.
class ScreenKeys final : public Actor {
public:
    ScreenKeys(World& world, std::span<const ScreenKey> keys) : Actor(world), keys_(keys) {}

    void on_create() override {
        if (!runtime().options.is_touch()) return;
        for (const auto& [button, key] : keys_) {
            // The place is worked out once, at creation, and does not follow a button that moves
            // later. A second instance would add the same keys again.
            runtime().input.add_screen_key(Rect::around(button_centre(world_, button), {32, 32}),
                                           key);
        }
    }

private:
    // A view of the table, not a copy, so the table must outlive the object type. The two
    // constexpr arrays above last for the whole run.
    std::span<const ScreenKey> keys_;
};

}  // namespace

void define_touch_controls(World& world) {
    world.define<TouchSticks>({.id = Object::touch_sticks});
    world.define<ScreenKeys>({.id = Object::touch_keys}, std::span(hud_keys));
    world.define<ScreenKeys>({.id = Object::chat_btn}, std::span(chat_keys));
}

}  // namespace world
