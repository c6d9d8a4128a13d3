/*
 * Turns wishes to walk, attack, press or chat into input events on the game. Walking and attacking
 * are held: the last key and whether an attack is on are remembered, so a call sends just what has
 * to change. Whether the build is a touch one is read once at construction and picks sticks and
 * buttons or keys and mouse.
 */
#include "soak/hands.h"

namespace soak {
namespace {

using world::HudButton;

constexpr int walking_finger = 1;
constexpr int aiming_finger = 2;
constexpr double stick_inset = 96;
constexpr double stick_reach = 45;

}  // namespace

Hands::Hands(games::GameRig& game)
    : game_(game), is_touch_(game.current_runtime().options.is_touch()) {}

// A repeated call with the same key sends nothing. On the desktop the old key is released before
// the new one goes down, so two walking keys are never held at once.
void Hands::walk(std::optional<games::Stride> stride) {
    const Key key = stride ? stride->key : Key::none;
    const Key before = std::exchange(walking_key_, key);
    if (key == before) return;
    if (is_touch_) {
        const Vec2 centre{stick_inset, game_.world().overlay_size().y - stick_inset};
        push_stick(walking_finger, centre, stride ? std::optional(stride->heading) : std::nullopt,
                   before != Key::none);
        return;
    }
    if (before != Key::none) game_.release(before);
    if (key != Key::none) game_.press(key);
}

// Unlike walking, an attack is aimed anew in each call that has a target; only the press is left
// out when it is already on.
void Hands::attack(std::optional<Vec2> target) {
    const bool before = std::exchange(attacking_, target.has_value());
    if (!before && !target) return;
    if (is_touch_) {
        std::optional<Vec2> heading;
        if (target) heading = base::from_polar(1, direction_to(game_.player().position, *target));
        const Vec2 centre = game_.world().overlay_size() - Vec2{stick_inset, stick_inset};
        push_stick(aiming_finger, centre, heading, before);
    } else if (target) {
        game_.point_at(*target);
        if (!before) game_.press_button();
    } else {
        game_.release_button();
    }
}

// Touches down at 45 from the centre, then drags to 90; a finger that is already down is only
// dragged. Both callers return early when nothing was held and nothing is wanted, so a release
// here has a press before it.
void Hands::push_stick(int finger, Vec2 centre, std::optional<Vec2> heading, bool was_held) {
    if (!heading) return game_.release_button(finger);
    if (!was_held) {
        game_.point_at_overlay(centre + *heading * stick_reach, finger);
        game_.press_button(finger);
    }
    game_.point_at_overlay(centre + *heading * 2 * stick_reach, finger);
}

void Hands::use(Control control) {
    if (!is_touch_) return tap(control.key);
    game_.point_at_overlay(button_centre(game_.world(), control.button));
    game_.press_button();
    game_.release_button();
}

void Hands::click(Vec2 room_point) {
    game_.point_at(room_point);
    game_.press_button();
    game_.release_button();
}

void Hands::say(const std::string& line) {
    if (is_touch_) {
        game_.dialogs.answers = {line};
        use(chat_panel);
        for (int i = 0; i < 2; ++i) use({Key::enter, HudButton::chat_input});
        use(chat_panel);
    } else {
        tap(Key::enter);
        game_.window.events.emplace_back(platform::TextEvent{line});
        tap(Key::enter);
    }
}

void Hands::tap(Key key) {
    game_.press(key);
    game_.release(key);
}

}  // namespace soak
