/*
 * Derives a small base picture from the display's size and makes the room views, overlay, window
 * and drawing surface follow from it. Creation does the whole set-up and then leaves the room.
 * After that a key press changes the zoom, and each resize sets an alarm that centres the window
 * one frame later. The overlay text is built afresh at each draw, so it shows the sizes as they
 * are then.
 */
#include "world/scenery/display_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "world/definitions.h"
#include "world/hud/text_line.h"
#include "world/world.h"

namespace world {
namespace {

using platform::HAlign;
using platform::VAlign;

/// The even length, near the wanted one, that goes into the display's a whole number of times.
int fitted(double wanted, double display) {
    // For a display height of 1080 and a wanted 247, 4.37 rounds to 4 and the length is 270. The
    // lower bound of 1 keeps a display less than half the wanted length from giving a division by
    // zero. An odd result goes up by one, as 455 to 456.
    const double times = std::max(1.0, std::round(display / wanted));
    const int length = std::max(1, base::truncate(display / times));
    return length + length % 2;
}

class DisplayManager final : public Actor {
public:
    using Actor::Actor;

    void on_create() override {
        platform::Display& display = runtime().display;
        const Vec2 whole = display.display_size().vec();
        // The width is wanted in the display's own proportions: 1920 x 1080 asks for 439 and gets
        // 480, which goes in four times, just as the height does.
        ideal_ = {fitted(std::round(wanted_height * whole.x / whole.y), whole.x),
                  fitted(wanted_height, whole.y)};
        max_zoom_ = display.display_size().width / ideal_.width;

        // The views must be in place before go_to_next, so that the room entered next already has
        // them.
        set_room_views();
        display.set_overlay_size(ideal_);
        resize(2);
        runtime().rooms.go_to_next();
    }

    void on_step() override {
        if (!runtime().input.pressed(Key::z)) return;
        // With a max_zoom_ of 4 the presses give 2, 3, 4 and then 1 again.
        zoom_ = zoom_ < max_zoom_ ? zoom_ + 1 : 1;
        resize(zoom_);
    }

    void on_alarm(int /*number*/) override { runtime().display.centre_window(); }

    void on_draw_overlay(Canvas& canvas) override {
        using enum DisplaySpec;
        std::string lines;
        for (const DisplaySpec kind : {display, window, surface, view, overlay}) {
            lines += display_write_specs(runtime().display, kind) + '\n';
        }
        // The canvas is shared, so the pen found here is put back at the end; otherwise later
        // drawing would take on this font and alignment.
        const platform::Pen before =
            std::exchange(canvas.pen, {.colour = base::white, .font = font::fontGUI});
        canvas.draw_text(margin, lines);
        canvas.pen.align(HAlign::right, VAlign::bottom);
        canvas.draw_text(world_.overlay_size() - margin, "Bottom Right");
        canvas.pen = before;
    }

private:
    static constexpr double wanted_height = 247;
    static constexpr Vec2 margin{5, 5};

    void set_room_views() {
        const Rect picture = Rect::at({}, ideal_.vec());
        // Counting starts at 1, so room 0 keeps its views. In the others only the first view is
        // replaced.
        for (int room = 1; room < runtime().rooms.count(); ++room) {
            platform::Views views = runtime().views_of(RoomId{room});
            views.enabled = true;
            views.list[0] = {.visible = true, .area = picture, .port = picture};
            runtime().rooms.set_views(RoomId{room}, views);
        }
    }

    // The argument scales the window alone, and the surface follows zoom_. At creation that makes
    // a window of twice the base size over a surface of once.
    void resize(int window_zoom) {
        const auto times = [&](int k) { return base::Size{ideal_.width * k, ideal_.height * k}; };
        runtime().display.set_window_size(times(window_zoom));
        runtime().display.set_surface_size(times(zoom_));
        // The window has its new size, and can be centred, only in the next frame.
        set_alarm(0, 1);
    }

    base::Size ideal_;
    int zoom_ = 1;
    int max_zoom_ = 1;
};

}  // namespace

std::string display_write_specs(platform::Display& display, DisplaySpec kind) {
    const auto line = [](std::string_view name, Vec2 size) {
        return std::string(
            TextLine().join({name, ": ", size.x, " x ", size.y, " (", size.x / size.y, ")"}));
    };
    switch (kind) {
        case DisplaySpec::display: return line("Display", display.display_size().vec());
        case DisplaySpec::window: return line("Window", display.window_size().vec());
        case DisplaySpec::overlay: return line("GUI", display.overlay_size().vec());
        case DisplaySpec::surface: return line("App Surface", display.surface_size().vec());
        case DisplaySpec::view: return line("View", display.view().area.size());
    }
    return {};
}

// Persistent because on_create changes the room at once, and the object must outlive that to
// answer the key and draw.
void define_display_manager(World& world) {
    world.define<DisplayManager>({.id = Object::display_manager, .persistent = true});
}

}  // namespace world
