/*
 * Starts an announced update and moves a bar along with its progress, one transition at a time.
 */
#include "windows/update_window.h"

namespace windows {

using layout::Property;

void UpdateWindow::orx_show_update() {
    if (updates_.orx_update_check() != 1) return;
    load();
    updates_.orx_update_start();
    show();
}

void UpdateWindow::advance() {
    if (!is_open()) return;
    layout::Elements& elements = engine().elements;
    const ElementId frame = find("update.progressbox");
    const ElementId bar = elements.wle_find(frame, "update.progress");
    if (bar == ElementId::none || elements[bar].is_tweening()) return;

    const double progress = updates_.orx_update_progress();
    // A box 200 wide at progress 0.5 gives a target of 100.
    const double width = elements[frame].box().width() * progress;
    layout::Element& target = elements[engine().tweens.wle_tween(bar)];
    target[Property::tween_type] = static_cast<int>(layout::Easing::ease);
    target[Property::tween_speed] = 0.8;
    target[Property::width] = width;
    // This reads the bar's present width, not the target: with 200 as the full width, the update
    // is applied from 195 on.
    if (progress >= 1 && elements[bar][Property::width] >= width - 5) updates_.orx_update_apply();
}

}  // namespace windows
