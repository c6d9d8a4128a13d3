/*
 * Turns presses on the on-screen keyboard into typed text, a simulated backspace or a change of
 * the keys shown. It edits no text itself: characters go into the input's `typed_text`, and
 * backspace and focus go through the engine's `text_boxes`.
 */
#include "windows/keyboard_window.h"

#include "base/text.h"

namespace windows {

KeyboardWindow::KeyboardWindow(layout::Engine& engine, platform::Runtime& runtime)
    : Window(wt_keyboard, engine, runtime.log), input_(runtime.input) {
    // Both callbacks hold `this`, so they may run only while this window exists at the same
    // address.
    engine.text_boxes.show_keyboard = [this] { orx_show_keyboard(); };
    engine.text_boxes.on_focus_above_room = [this](double shift) {
        // Shifts add up over calls; those that come while the keyboard is closed are ignored.
        if (is_open()) zoom_focus_pos_ += shift;
    };
}

void KeyboardWindow::press(ElementId key) {
    const layout::Element& pressed = engine().elements[key];
    const std::string& name = pressed.name;
    if (name == "keyboard.key") {
        type_caption(pressed);
    } else if (name == "keyboard.shiftkey") {
        set_shift(!xkb_shift_, key);
    } else if (name == "keyboard.backspacekey") {
        engine().text_boxes.tb_simulate_back = true;
    } else if (name == "keyboard.closekey") {
        close();
        engine().text_boxes.focus_item = ElementId::none;
    } else if (name == "keyboard.numkey") {
        // The second state also takes back the `on_special` that the extra key performs.
        perform(State::on_extrawindow);
        perform(State::on_unspecial);
    } else if (name == "keyboard.normalkey") {
        perform(State::on_unextrawindow);
    } else if (name == "keyboard.extrakey") {
        perform(State::on_special);
    }
}

void KeyboardWindow::type_caption(const layout::Element& key) {
    // A caption shows a "#" only if it is escaped.
    const std::string caption = base::replace_all(key.text, platform::escape_text("#"), "#");
    // The case comes from shift alone, not from the caption. Shift lasts for one key: with it on,
    // "a" then "b" types "Ab".
    input_.typed_text += xkb_shift_ ? base::to_upper(caption) : base::to_lower(caption);
    if (xkb_shift_) set_shift(false, find("keyboard.shiftkey"));
}

void KeyboardWindow::set_shift(bool on, ElementId key) {
    xkb_shift_ = on;
    engine().tweens.wle_perform(key, on ? State::on_special : State::on_unspecial,
                                layout::Reach::element);
}

std::optional<double> KeyboardWindow::top() const {
    // Empty both while the keyboard is closed and when its document has no "window" element.
    const layout::Element* bar = is_open() ? element("window") : nullptr;
    return bar ? std::optional(bar->box().top) : std::nullopt;
}

}  // namespace windows
