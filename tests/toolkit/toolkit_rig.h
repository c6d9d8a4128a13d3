/*
 * Runs a toolkit inside a runtime that a test drives frame by frame. Each overlay draw paints the
 * background, lets the test add its own drawing and then draws the controls. The input helpers
 * move the pointer, change the button and run, so their effect can be checked on return.
 */
#pragma once

#include <gmock/gmock.h>

#include "support/rig.h"
#include "toolkit/ui.h"

namespace toolkit {

using platform::Key;
using testing::ElementsAre;
using testing::IsEmpty;

/// A started toolkit in debug mode, drawn on white in each frame. A report that the test did not
/// take fails it.
class ToolkitRig : public support::RuntimeRig {
public:
    explicit ToolkitRig(const support::RigSetup& setup = {}) : RuntimeRig(setup) {
        runtime.start();
        ui_start(ui);
        ui.ui_global_config->debug_mode = true;
        // The hook is looked up at draw time, so a test may set it after construction. What it
        // paints covers the white but lies under the controls.
        on_draw_overlay = [this](platform::Canvas& canvas) {
            ui.paint.rect(canvas.visible_area(), base::white);
            if (before_controls) before_controls(canvas);
            ui_draw_all(ui);
        };
    }
    ~ToolkitRig() override { EXPECT_THAT(log.lines, IsEmpty()) << "unexpected reports"; }

    Toolkit ui{runtime};
    std::function<void(platform::Canvas&)> before_controls;

    template <class Kind = Control>
    Kind& as(Handle handle) {
        return *ui.find<Kind>(handle);
    }
    /// The messages reported since the last call.
    std::vector<std::string> take_reports() {
        std::vector<std::string> messages = std::exchange(log.lines, {});
        for (std::string& line : messages) {
            // Cuts up to the last ": ", so "a: b: c" becomes "c"; a line without one stays whole.
            if (const auto colon = line.rfind(": "); colon != line.npos) line.erase(0, colon + 2);
        }
        return messages;
    }

    void press_at(Vec2 point) {
        point_at_overlay(point);
        press_button();
        run();
    }
    void release_at(Vec2 point) {
        point_at_overlay(point);
        release_button();
        run();
    }
    /// As 0xRRGGBB; needs `pixels`.
    int pixel(int x, int y) {
        const platform::Pixel found = screenshot().at(x, y);
        // Red 255, green 128 and blue 0 give 0xFF8000.
        return found.red << 16 | found.green << 8 | found.blue;
    }
};

struct ToolkitTest : testing::Test, ToolkitRig {};

struct PictureTest : testing::Test, ToolkitRig {
    PictureTest() : ToolkitRig({.pixels = true}) {}
};

inline constexpr Vec2 nowhere{900, 20};
inline constexpr auto not_found = "Control not found!";
inline constexpr auto no_property = "Control property not found!";

}  // namespace toolkit
