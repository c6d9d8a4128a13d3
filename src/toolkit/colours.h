// The toolkit's fixed colours, and shades of any colour in steps of 32 on the scale of HSV value.
#pragma once

#include "platform/ids.h"

namespace toolkit {

using base::Colour;

inline constexpr Colour teal = Colour::from_rgb(0x009688);
inline constexpr Colour grey = Colour::from_rgb(0x9E9E9E);
inline constexpr Colour light_grey = Colour::from_rgb(0xBEBEBE);
inline constexpr Colour pale_grey = Colour::from_rgb(0xDEDEDE);

Colour ui_colour_lighter(Colour colour);
Colour ui_colour_darker(Colour colour);
Colour ui_colour_lighter_ext(Colour colour, double steps);
Colour ui_colour_darker_ext(Colour colour, double steps);

}  // namespace toolkit
