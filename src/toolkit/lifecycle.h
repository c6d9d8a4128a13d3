// A game starts the toolkit once, creates its controls and calls `ui_draw_all` once a frame: in its
// overlay pass, or in its world pass when `draw_on_gui` is off.
#pragma once

#include "toolkit/toolkit.h"

namespace toolkit {

/// Ends it first if it is started.
bool ui_start(Toolkit& ui);
bool ui_end(Toolkit& ui);

/// False, and no error, for a live control that was created before the start.
bool ui_exists(const Toolkit& ui, Handle control);
bool ui_destroy(Toolkit& ui, Handle control);
/// Keeps the configuration and the keyboard.
bool ui_clear_all(Toolkit& ui);

/// Oldest first, but selects and drawers after the rest, and the keyboard over everything.
bool ui_draw_all(Toolkit& ui);

}  // namespace toolkit
