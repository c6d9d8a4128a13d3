// An on-screen keyboard of three panels. Its keys go into the same typed text as the real
// keyboard's. While it is open the other windows are laid out above it, and are shifted down when
// that pushes the focused text box out of the room.
#pragma once

#include "platform/runtime.h"
#include "windows/window.h"

namespace windows {

class KeyboardWindow final : public Window {
public:
    KeyboardWindow(layout::Engine& engine, platform::Runtime& runtime);

    void orx_show_keyboard() { show(); }
    /// Whether giving a text box the focus opens the keyboard.
    void orx_show_toggle_keyboard(bool on) { engine().text_boxes.kb_when_tb = on; }

    /// Ignores an element that is none of its keys.
    void press(ElementId key);

    /// The top of the bar, while it is open.
    std::optional<double> top() const;
    /// Lets the focus shift decay by a frame.
    void decay_focus_shift() { zoom_focus_pos_ *= 0.95; }
    /// How far down the shifted windows are to start.
    double focus_shift() const { return -2 * zoom_focus_pos_; }

private:
    void type_caption(const layout::Element& key);
    void set_shift(bool on, ElementId key);

    platform::Input& input_;
    bool xkb_shift_ = false;
    double zoom_focus_pos_ = 0;
};

}  // namespace windows
