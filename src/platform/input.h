// Keys, typed text and pointers as they stand in this frame. A key or button is pressed in the
// frame in which it goes down, held from then on, and released in a later frame: events that come
// faster than that wait their turn, so none is lost and their order is kept.
#pragma once

#include <array>
#include <bitset>
#include <deque>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/events.h"

namespace platform {

class Input : base::Pinned {
public:
    static constexpr int max_pointers = 10;
    /// In characters; what is typed beyond it is dropped.
    static constexpr std::size_t max_typed_length = 1024;

    /// On a desktop an injected key press also types the key's character.
    Input(const Display& display, bool injected_keys_type);

    /// What was typed since the game last emptied it. Backspace takes its last character away.
    std::string typed_text;
    /// The key being pressed; `none` again once it is let go.
    Key last_key = Key::none;

    bool held(Key key) const { return keys_.held[index(key)]; }
    /// Not again for a key's auto-repeat.
    bool pressed(Key key) const { return !news_hidden_ && keys_.pressed[index(key)]; }
    bool released(Key key) const { return !news_hidden_ && keys_.released[index(key)]; }
    bool any_key_held() const { return keys_.held.any(); }
    /// Of the real key, whatever was injected or cleared.
    bool physically_held(Key key) const { return physical_[index(key)]; }

    /// The last key pressed and the last character typed; both outlast the key and `clear`.
    Key recent_key() const { return recent_key_; }
    const std::string& recent_character() const { return recent_character_; }

    bool held(Button button, int pointer = 0) const { return has(buttons_.held, button, pointer); }
    bool pressed(Button button, int pointer = 0) const {
        return !news_hidden_ && has(buttons_.pressed, button, pointer);
    }
    bool released(Button button, int pointer = 0) const {
        return !news_hidden_ && has(buttons_.released, button, pointer);
    }
    /// What the pointer is over in the picture that the player saw, the last one drawn: for what
    /// a press, a release or an aim chooses, in the room or on the screen. The views may have
    /// moved since.
    Vec2 room_pointer(int pointer = 0) const;
    /// Through the views as they stand, which the next picture shows: for what is drawn at the
    /// pointer in this frame, so that it is drawn under it.
    Vec2 room_pointer_to_draw(int pointer = 0) const;
    Vec2 overlay_pointer(int pointer = 0) const;
    /// Notches turned in this frame; positive is up.
    int wheel() const { return news_hidden_ ? 0 : wheel_; }

    /// Both take effect with the next frame.
    void inject_press(Key key);
    void inject_release(Key key);
    /// Forgets every key and button. A key counts as held again with its next auto-repeat.
    void clear();

    /// A rectangle of the overlay that acts as the key while touched, and hides that touch from
    /// everything else. Adding the same one twice adds it once.
    void add_screen_key(const Rect& area, Key key);
    std::size_t screen_key_count() const { return screen_keys_.size(); }

private:
    friend class Runtime;
    friend class WindowDialogs;

    using Bits = std::bitset<256>;

    struct Switches {
        Bits held;
        Bits pressed;
        Bits released;

        bool changed(std::size_t bit) const { return pressed[bit] || released[bit]; }
    };

    struct ScreenKey {
        Rect area;
        Key key = Key::none;

        friend bool operator==(const ScreenKey&, const ScreenKey&) = default;
    };

    struct Pointer {
        Vec2 window_position;
        Key screen_key = Key::none;
    };

    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }
    static std::size_t index(Button button, int pointer) {
        return static_cast<std::size_t>(pointer) * 3 + static_cast<std::size_t>(button);
    }
    static bool is_pointer(int pointer) { return pointer >= 0 && pointer < max_pointers; }
    static bool has(const Bits& bits, Button button, int pointer) {
        return is_pointer(pointer) && bits[index(button, pointer)];
    }

    void queue(Event event);
    void begin_frame();
    /// For when a dialog takes the input and the game will not see keys go up.
    void let_go();

    /// False for an event that must wait for the next frame.
    bool apply(const KeyEvent& event);
    bool apply(const TextEvent& event);
    bool apply(const PointerEvent& event);
    bool apply_to_screen_key(const PointerEvent& event);
    void apply_injected(const KeyEvent& event);
    void set_key(Key key, bool down, bool repeat = false);
    void type(std::string_view text);

    const Display& display_;
    bool injected_keys_type_;
    std::deque<Event> waiting_;
    std::vector<KeyEvent> injected_;
    Switches keys_;
    Switches buttons_;
    Bits physical_;
    Key recent_key_ = Key::none;
    std::string recent_character_;
    std::array<Pointer, max_pointers> pointers_;
    int wheel_ = 0;
    bool has_typed_ = false;
    /// While on, no key or button is pressed or released and the wheel stands, for a step that must
    /// not take what this frame brought.
    bool news_hidden_ = false;
    std::vector<ScreenKey> screen_keys_;
};

}  // namespace platform
