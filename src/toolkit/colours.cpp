/*
 * Shades a colour by changing only its HSV value, 32 for each step; darkening is lightening by a
 * negative number of steps.
 */
#include "toolkit/colours.h"

namespace toolkit {

Colour ui_colour_lighter(Colour colour) {
    return ui_colour_lighter_ext(colour, 1);
}

Colour ui_colour_darker(Colour colour) {
    return ui_colour_darker_ext(colour, 1);
}

Colour ui_colour_lighter_ext(Colour colour, double steps) {
    base::Hsv hsv = base::to_hsv(colour);
    hsv.value += 32 * steps;
    return base::from_hsv(hsv);
}

Colour ui_colour_darker_ext(Colour colour, double steps) {
    return ui_colour_lighter_ext(colour, -steps);
}

}  // namespace toolkit
