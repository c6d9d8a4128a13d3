// The on-screen keyboard, docked at the bottom edge. It never writes into a control: each key is
// injected into the runtime's input for a frame, where the focused text box finds it like a real
// one. From a press on it until it is hidden, it holds the input.
#pragma once

#include "toolkit/key_grid.h"
#include "toolkit/toolkit.h"

namespace toolkit {

/// It serves the oldest focused control, and hides on a press above it anywhere but on that.
bool ui_keyboard_show(Toolkit& ui);
bool ui_keyboard_hide(Toolkit& ui);
bool ui_keyboard_get_shown(const Toolkit& ui);
void ui_keyboard_draw(Toolkit& ui);

class Keyboard final : public Record, public Styled, public WithFont {
public:
    explicit Keyboard(const Config& config);

    /// Whether it has the bar with Left and Right.
    bool ui_nav = true;
    /// At least 32 and 128 are used.
    double ui_nav_height = 32;
    double ui_height = 248;

    Handle ui_target = Handle::none;
    bool ui_show = false;
    ShiftState ui_shift = ShiftState::off;
    Layer ui_fn = Layer::letters;
    /// How far it has slid in, from 0 to 1.
    double ui_top = 0;

    bool serves(Handle control) const { return ui_show && ui_target == control; }
    /// Off while a popup holds the input. On, the hidden keyboard keeps every control active.
    void set_active(bool active);
    void draw(Toolkit& ui);
    /// For a frame in which it does not appear: it keeps no key down and no control inactive.
    void rest(Toolkit& ui);
    void on_destroy(Toolkit& ui) override;

private:
    KeyGrid grid(const Toolkit& ui) const;
    /// Gives the cell on which the button is down.
    std::optional<Cell> follow_pointer(Toolkit& ui, const KeyGrid& keys);
    bool over_target(Toolkit& ui) const;
    void end_press();
    void hold_input(const Toolkit& ui);
    void resume_controls(const Toolkit& ui);
    void let_go(const Toolkit& ui);

    void long_press(Toolkit& ui, const KeyCap& key);
    void type(Toolkit& ui, const KeyCap& key, int row);
    void inject(Toolkit& ui, platform::Key code);
    void end_injection(Toolkit& ui);
    void release_keys(Toolkit& ui);

    bool ui_active_ = true;
    /// From a press on it until the release or a long press, and for how many frames.
    bool ui_clicked_ = false;
    int ui_hold_ = 0;
    /// Frames to wait before the injected keys are released.
    int ui_time_entered_ = 0;
    std::vector<platform::Key> injected_;
    /// The controls that it has made inactive.
    std::vector<Handle> suspended_;
};

}  // namespace toolkit
