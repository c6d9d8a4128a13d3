#pragma once

#include <SDL.h>

#include "platform/keys.h"

namespace platform::sdl {

/// A Latin letter is known by what its key says, any other key by where it lies.
Key key_of(const SDL_Keysym& symbol);

}  // namespace platform::sdl
