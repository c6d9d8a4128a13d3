// Documents name fonts by three codes, which are resolved at each layout and draw. A font that is
// set later therefore reaches the windows that are already loaded.
#pragma once

#include "layout/element.h"
#include "platform/canvas.h"

namespace layout {

inline constexpr int font_code_title = -2;
inline constexpr int font_code_text = -3;
inline constexpr int font_code_small = -4;

class FontSlots {
public:
    /// `none` is the platform's default font, until the next load fills the slot.
    platform::FontId f_title = platform::FontId::none;
    platform::FontId f_text = platform::FontId::none;
    platform::FontId f_small = platform::FontId::none;

    platform::FontId font_of(const Element& element) const;

    /// Gives each empty slot a system font, and gives up for good on one that is unusable.
    void fill(platform::Fonts& fonts, platform::Canvas& canvas);

private:
    bool f_load_ = true;
};

}  // namespace layout
