/*
 * Turns queued events into the state of one frame. `begin_frame` drops the last frame's presses
 * and releases, applies injected keys, then takes waiting events from the front until an `apply`
 * returns false; that event and what follows it stay for the next frame. Keyboard, injected and
 * screen keys meet in `set_key`, while `physical_` follows the queued key events alone, so neither
 * injection nor `clear` touches it.
 */
#include "platform/input.h"

#include <utility>

#include "base/overloaded.h"
#include "base/utf8.h"

namespace platform {
namespace {

using Action = PointerEvent::Action;

struct Modifier {
    Key either;
    Key left;
    Key right;
};

constexpr Modifier modifiers[] = {
    {Key::shift, Key::left_shift, Key::right_shift},
    {Key::control, Key::left_control, Key::right_control},
    {Key::alt, Key::left_alt, Key::right_alt},
};

// Null for an `either` key too, so an event for `shift` itself leaves the left and right keys as
// they are.
const Modifier* modifier_of(Key key) {
    for (const Modifier& modifier : modifiers) {
        if (key == modifier.left || key == modifier.right) return &modifier;
    }
    return nullptr;
}

}  // namespace

Input::Input(const Display& display, bool injected_keys_type)
    : display_(display), injected_keys_type_(injected_keys_type) {}

Vec2 Input::room_pointer(int pointer) const {
    return is_pointer(pointer) ? display_.window_to_drawn_room(pointers_[pointer].window_position)
                               : Vec2{};
}

Vec2 Input::room_pointer_to_draw(int pointer) const {
    return is_pointer(pointer) ? display_.window_to_room(pointers_[pointer].window_position)
                               : Vec2{};
}

Vec2 Input::overlay_pointer(int pointer) const {
    return is_pointer(pointer) ? display_.window_to_overlay(pointers_[pointer].window_position)
                               : Vec2{};
}

void Input::inject_press(Key key) {
    injected_.push_back({key, true});
}

void Input::inject_release(Key key) {
    injected_.push_back({key, false});
}

// `physical_` stays set, so the next down event of a key that is still down counts as a repeat: it
// sets `held` but not `pressed`. If the key goes up first, no release is reported, since `held` is
// already off.
void Input::clear() {
    keys_ = {};
    buttons_ = {};
    last_key = Key::none;
}

void Input::add_screen_key(const Rect& area, Key key) {
    const ScreenKey added{area, key};
    if (std::ranges::find(screen_keys_, added) == screen_keys_.end()) screen_keys_.push_back(added);
}

void Input::queue(Event event) {
    waiting_.push_back(std::move(event));
}

void Input::begin_frame() {
    keys_ = {.held = keys_.held};
    buttons_ = {.held = buttons_.held};
    wheel_ = 0;
    has_typed_ = false;

    for (const KeyEvent& event : injected_) apply_injected(event);
    injected_.clear();

    // A refused event holds back all behind it, whatever their kind. With down A, up A and down B
    // waiting, one frame takes down A and stops, as A has changed already; the next takes up A and
    // down B.
    const base::Overloaded take{
        [this](const KeyEvent& event) { return apply(event); },
        [this](const TextEvent& event) { return apply(event); },
        [this](const PointerEvent& event) { return apply(event); },
        [this](const WheelEvent& event) {
            wheel_ += event.notches;
            return true;
        },
        [](const auto&) { return true; },
    };
    while (!waiting_.empty() && std::visit(take, waiting_.front())) waiting_.pop_front();
}

void Input::let_go() {
    waiting_.clear();
    for (std::size_t code = 0; code < physical_.size(); ++code) {
        if (physical_[code]) queue(KeyEvent{static_cast<Key>(code), false});
    }
    for (int number = 0; number < max_pointers; ++number) {
        const Pointer& pointer = pointers_[number];
        for (const Button button : {Button::left, Button::right, Button::middle}) {
            // A pointer on a screen key queues a release for all three buttons. The first lets the
            // key go; the others then change only a button that is held.
            if (held(button, number) || pointer.screen_key != Key::none) {
                queue(PointerEvent{Action::release, pointer.window_position, number, button});
            }
        }
    }
}

bool Input::apply(const KeyEvent& event) {
    const std::size_t bit = index(event.key);
    // An editing key acts on all that was typed before it, which the game must have taken first.
    const bool edits = event.down && typed_character(event.key, false) == 0;
    if (keys_.changed(bit) || (edits && has_typed_)) return false;

    // Worked out before `physical_` is updated below, or every down event would count as a repeat.
    const bool repeat = event.down && (event.repeat || physical_[bit]);
    physical_[bit] = event.down;
    if (const Modifier* modifier = modifier_of(event.key)) {
        physical_[index(modifier->either)] =
            physically_held(modifier->left) || physically_held(modifier->right);
    }
    set_key(event.key, event.down, repeat);
    return true;
}

bool Input::apply(const TextEvent& event) {
    // What is typed after one of these belongs to the box, or the text, that the key leaves behind.
    if (pressed(Key::enter) || pressed(Key::tab) || pressed(Key::backspace)) return false;
    has_typed_ = true;
    type(event.text);
    return true;
}

bool Input::apply(const PointerEvent& event) {
    // A bad event counts as taken: false would leave it at the front and block the queue for good.
    if (!is_pointer(event.pointer) || !is_finite(event.position)) return true;
    Pointer& pointer = pointers_[event.pointer];
    const std::size_t bit = index(event.button, event.pointer);
    // A press or a release is seen where it happened, so the pointer stays there for that frame.
    if (buttons_.changed(bit) || keys_.changed(index(pointer.screen_key))) return false;
    if (apply_to_screen_key(event)) return true;

    pointer.window_position = event.position;
    if (event.action == Action::press) {
        buttons_.held[bit] = buttons_.pressed[bit] = true;
    } else if (event.action == Action::release && buttons_.held[bit]) {
        buttons_.held[bit] = false;
        buttons_.released[bit] = true;
    }
    return true;
}

bool Input::apply_to_screen_key(const PointerEvent& event) {
    Key& touched = pointers_[event.pointer].screen_key;
    if (touched != Key::none) {
        // The release of any button ends the touch; moves and further presses are swallowed, even
        // outside the area.
        if (event.action == Action::release) set_key(std::exchange(touched, Key::none), false);
        return true;
    }
    if (event.action != Action::press || event.button != Button::left) return false;

    const Vec2 point = display_.window_to_overlay(event.position);
    // Where areas overlap, the one added first wins.
    const auto found = std::ranges::find_if(
        screen_keys_, [point](const ScreenKey& key) { return key.area.contains(point); });
    if (found == screen_keys_.end()) return false;
    touched = found->key;
    set_key(touched, true);
    return true;
}

void Input::apply_injected(const KeyEvent& event) {
    set_key(event.key, event.down);
    const char character = typed_character(event.key, held(Key::shift));
    if (event.down && injected_keys_type_ && character != 0) type({&character, 1});
}

void Input::set_key(Key key, bool down, bool repeat) {
    if (key == Key::none) return;
    const auto set = [&](Key which, bool is_down) {
        const std::size_t bit = index(which);
        if (is_down && !repeat) keys_.pressed[bit] = true;
        if (!is_down && keys_.held[bit]) keys_.released[bit] = true;
        keys_.held[bit] = is_down;
    };
    set(key, down);
    // Reads the state just set above. With left shift held, pressing right shift leaves `either`
    // as it was, so `shift` gets no second press; it is released once both are up.
    if (const Modifier* modifier = modifier_of(key)) {
        const bool either = held(modifier->left) || held(modifier->right);
        if (either != held(modifier->either)) set(modifier->either, either);
    }

    if (down) {
        last_key = recent_key_ = key;
        // Repeats come here too, so a held backspace goes on deleting.
        if (key == Key::backspace) base::utf8::pop_back(typed_text);
    } else if (last_key == key) {
        // After A down, B down, A up, `last_key` is still B. Letting B go first gives `none`,
        // though A is held.
        last_key = Key::none;
    }
}

void Input::type(std::string_view text) {
    for (auto length = base::utf8::length(typed_text); !text.empty(); ++length) {
        recent_character_.clear();
        base::utf8::append(recent_character_, base::utf8::pop_front(text));
        // Beyond the limit a character still becomes the recent one. With 1023 stored, typing "ab"
        // adds a and drops b, and `recent_character_` is b.
        if (length < max_typed_length) typed_text += recent_character_;
    }
}

}  // namespace platform
