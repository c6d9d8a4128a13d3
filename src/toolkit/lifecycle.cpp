/*
 * Starts and ends the toolkit, destroys controls and draws the frame. The configuration and the
 * keyboard live from start to end, while controls come and go between. Apart from the start
 * itself, each public call first checks that the toolkit is started, and otherwise reports an
 * error and gives false.
 */
#include "toolkit/lifecycle.h"

#include <utility>

#include "toolkit/keyboard.h"
#include "toolkit/popup.h"

namespace toolkit {
namespace {

bool require_started(const Toolkit& ui, std::string_view operation) {
    if (!ui.started()) ui.report(Error::not_started, operation);
    return ui.started();
}

}  // namespace

bool ui_start(Toolkit& ui) {
    if (ui.started()) ui_end(ui);
    ui.ui_keyboard = &ui.create<Keyboard>(ui.ui_global_config.emplace());
    return true;
}

bool ui_end(Toolkit& ui) {
    if (!require_started(ui, __func__)) return false;
    // Controls go while the keyboard still exists, because a popup that closes as it is destroyed
    // hands the input back to it.
    ui_clear_all(ui);
    // The pointer is cleared before the destruction begins, so nothing that runs during it can
    // reach the keyboard through the toolkit.
    ui.destroy(*std::exchange(ui.ui_keyboard, nullptr));
    ui.ui_global_config.reset();
    return true;
}

bool ui_exists(const Toolkit& ui, Handle control) {
    if (!require_started(ui, __func__)) return false;
    return std::ranges::count(ui.ui_global_controls(), ui.require(control, __func__)) > 0;
}

bool ui_destroy(Toolkit& ui, Handle control) {
    if (!require_started(ui, __func__)) return false;
    auto* found = ui.require<Control>(control, __func__, Error::control_not_found);
    if (found) ui.destroy(*found);
    return found != nullptr;
}

// Takes the front control afresh each round, since every destruction shortens the list.
bool ui_clear_all(Toolkit& ui) {
    if (!require_started(ui, __func__)) return false;
    while (!ui.ui_global_controls().empty()) ui.destroy(*ui.ui_global_controls().front());
    return true;
}

bool ui_draw_all(Toolkit& ui) {
    if (!require_started(ui, __func__)) return false;
    // Two passes over the same list: popups wait for the second, so that they cover controls
    // younger than themselves.
    for (const bool on_top : {false, true}) {
        for (Control* control : ui.ui_global_controls()) {
            const bool on_a_page = control->ui_start_x != 0 || control->ui_start_y != 0;
            const bool pops_up = dynamic_cast<Popup*>(control) != nullptr;
            if (!on_a_page && pops_up == on_top) control->draw(ui);
        }
    }
    if (ui.settings().enable_keyboard) {
        ui_keyboard_draw(ui);
    } else {
        ui.ui_keyboard->rest(ui);
    }
    return true;
}

}  // namespace toolkit
