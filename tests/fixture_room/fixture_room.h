// A room that uses the runtime's facilities at once, and logs what happens in it. The tests run it
// without a display and, as the program `fixture_room`, in a real window.
#pragma once

#include "platform/runtime.h"

namespace fixture_room {

/// A press here opens a prompt.
inline constexpr base::Vec2 button{80, 460};
/// It is drawn in this colour.
inline constexpr base::Colour button_colour{200, 60, 120};

/// The game's art with the fixture for its only room.
platform::Assets assets();
void define_objects(platform::Runtime& runtime);

}  // namespace fixture_room
