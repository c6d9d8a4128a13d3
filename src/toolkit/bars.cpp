/*
 * Draws a filled strip across the full width of the overlay, at its top edge or flush with its
 * bottom, reading the overlay's size anew at each call.
 */
#include "toolkit/bars.h"

namespace toolkit {
namespace {

void draw_bar(Toolkit& ui, double top, Colour colour) {
    const double width = ui.runtime.display.overlay_size().width;
    ui.paint.rect({0, top, width, top + bar_height}, {colour, ui.runtime.canvas.pen.alpha});
}

}  // namespace

void header(Toolkit& ui) {
    draw_bar(ui, 0, ui.settings().default_background_colour);
}

void footer(Toolkit& ui) {
    const double bottom = ui.runtime.display.overlay_size().height;
    draw_bar(ui, bottom - bar_height, ui_colour_darker(base::white));
}

}  // namespace toolkit
