// What the window reports. Input is built from these alone, never from polled state, so a click
// shorter than a frame still counts.
#pragma once

#include <string>
#include <variant>

#include "platform/ids.h"
#include "platform/keys.h"

namespace platform {

struct KeyEvent {
    Key key = Key::none;
    bool down = false;
    /// The auto-repeat of a key that is being held.
    bool repeat = false;
};

struct TextEvent {
    std::string text;
};

enum class Button { left, right, middle };

struct PointerEvent {
    enum class Action { move, press, release };

    Action action = Action::move;
    /// In window pixels.
    Vec2 position;
    /// 0 is the mouse or the first finger. A finger is a left button.
    int pointer = 0;
    Button button = Button::left;
};

struct WheelEvent {
    /// Positive is up.
    int notches = 0;
};

/// The window was closed, or the process asked to stop.
struct CloseEvent {};

/// The graphics device has dropped its textures.
struct GraphicsResetEvent {};

using Event =
    std::variant<KeyEvent, TextEvent, PointerEvent, WheelEvent, CloseEvent, GraphicsResetEvent>;

}  // namespace platform
