// A scroll box shows a column that may be far taller than itself. The wheel, the bar or a drag
// moves it, and it glides on when let go. Only the band in view is drawn, into a surface that the
// box owns, so the content's height is not bounded by what a texture can hold.
#pragma once

#include "layout/element.h"
#include "layout/pointer.h"
#include "platform/input.h"

namespace layout {

inline constexpr double scroll_bar_width = 10;

double view_height(const Element& box);
/// The part of the content that is in view, in content coordinates.
Rect visible_band(const Element& box);

struct Thumb {
    /// Down from the top of the track.
    double top = 0;
    double height = 0;
};
/// The thumb of a box whose content overflows a track of that height, worked out from the content
/// as it is now, as the next step will: a list replaced since the last step keeps it on the track.
Thumb scroll_thumb(const Element& box, double track_height);

/// Makes the surface anew when it is lost or no longer fits. False when the box has none, for
/// want of content or of width.
bool keep_surface(Element& box, platform::Canvas& canvas);

/// Moves the content as the user asks. Returns whether it is at rest in this step.
bool move_content(Element& box, const Pointer& pointer, const platform::Input& input);

}  // namespace layout
