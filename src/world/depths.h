// The layers of both passes, from front to back. In the world pass, figures lie between them at
// depth -y; in the overlay pass, the HUD lies at 0.
#pragma once

namespace world::depths {

/// The chat box and the built-in windows.
inline constexpr double online = -30000;
/// An item that is dragged, rising or flying.
inline constexpr double lifted_item = -20000;
inline constexpr double panel_content = -15000;
inline constexpr double panel = -10000;
inline constexpr double floating_text = -5000;
inline constexpr double target_area = 10;
inline constexpr double splash = 9000;
/// What is painted on the ground.
inline constexpr double floor = 10000;

inline constexpr double banner = -1;
inline constexpr double button_back = 1;

}  // namespace world::depths
