#pragma once

#include "toolkit/colours.h"

namespace toolkit {

struct Config {
    /// Errors are reported, and the focused control is outlined.
    bool debug_mode = false;
    /// Enter acts on the focused control.
    bool keyboard_action = true;
    bool enable_keyboard = true;
    /// The controls live in the overlay, not in the room.
    bool draw_on_gui = true;

    // A control copies these when it is created.
    Colour default_background_colour = teal;
    Colour default_foreground_colour = base::white;
    platform::FontId default_text_font = platform::FontId::none;
    platform::FontId default_label_font = platform::FontId::none;
    bool enable_shadow = true;
    bool enable_effect = true;
    double effect_speed = 8;
};

}  // namespace toolkit
