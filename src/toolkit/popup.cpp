/*
 * Opening and closing a popup switches the input of all other controls and the keyboard off and
 * on.
 */
#include "toolkit/popup.h"

#include "toolkit/keyboard.h"

namespace toolkit {

void Popup::on_destroy(Toolkit& ui) {
    // Without this, the others would stay inactive after an open popup is gone.
    if (ui_open) close(ui);
}

void Popup::open(Toolkit& ui, std::span<const Handle> spared) {
    ui_open = true;
    set_others_active(ui, false, spared);
}

void Popup::close(Toolkit& ui) {
    ui_open = false;
    set_others_active(ui, true, {});
}

void Popup::set_others_active(Toolkit& ui, bool active, std::span<const Handle> spared) {
    for (Control* other : ui.ui_global_controls()) {
        // A spared control keeps its state.
        if (other != this && std::ranges::count(spared, other->handle) == 0) {
            other->ui_active = active;
        }
    }
    if (ui.ui_keyboard) ui.ui_keyboard->set_active(active);
}

}  // namespace toolkit
