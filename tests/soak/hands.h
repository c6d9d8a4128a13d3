// Works a game as its build is meant to be worked: keys and mouse on the desktop, two sticks and
// on-screen keys by touch. Nothing here runs a frame. The game takes a press and its release in
// separate frames by itself.
#pragma once

#include <optional>

#include "games/game_rig.h"
#include "games/route.h"
#include "world/hud/buttons.h"

namespace soak {

using base::Vec2;
using platform::Key;

/// A key, and the button that stands for it on the touch build.
struct Control {
    Key key;
    world::HudButton button;
};

inline constexpr Control chat_panel{Key::t, world::HudButton::chat};

class Hands {
public:
    explicit Hands(games::GameRig& game);

    /// Both go on until they are called again; with nothing they stop.
    void walk(std::optional<games::Stride> stride);
    void attack(std::optional<Vec2> target);

    void use(Control control);
    void tap(Key key);
    void click(Vec2 room_point);
    void say(const std::string& line);

private:
    void push_stick(int finger, Vec2 centre, std::optional<Vec2> heading, bool was_held);

    games::GameRig& game_;
    bool is_touch_;
    Key walking_key_ = Key::none;
    bool attacking_ = false;
};

}  // namespace soak
