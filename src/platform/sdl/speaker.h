#pragma once

#include <memory>

#include "platform/devices.h"

namespace platform::sdl {

/// Opens the audio device when the first sound plays, and is silent when there is none.
std::unique_ptr<Speaker> make_speaker();

}  // namespace platform::sdl
