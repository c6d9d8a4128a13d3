/*
 * Turns presses on a drawn key grid into injected keys and, where the system needs it, typed text.
 * Each draw slides the keyboard, lets the pointer act on the grid and paints it; once fully
 * hidden, it releases what is still held. From the first press on it until it is hidden, the
 * global controls are inactive. A keystroke spans two draws, injected in one and released in the
 * next, so drawing must go on in every frame.
 */
#include "toolkit/keyboard.h"

#include "toolkit/keyboard_face.h"
#include "toolkit/properties.h"

namespace toolkit {
namespace {

using platform::Key;
using Role = KeyCap::Role;

/// A key held this long no longer types; held longer still, it is a long press.
constexpr int long_press_frames = 20;

/// Phones, tablets, consoles and unknown systems, where an injected key types no text by itself.
bool needs_typed_text(const Toolkit& ui) {
    constexpr int types[] = {-1, 3, 4, 7, 8, 12, 14, 15, 16};
    return std::ranges::count(types, platform::to_number(ui.runtime.options.platform_type)) > 0;
}

void write_text(Toolkit& ui, std::string text) {
    if (needs_typed_text(ui)) ui.runtime.input.typed_text = std::move(text);
}

Keyboard* require_keyboard(const Toolkit& ui, std::string_view operation, bool usable = true) {
    // A keyboard that the settings rule out is reported just like a missing one.
    Keyboard* keyboard = usable ? ui.ui_keyboard : nullptr;
    if (!keyboard) ui.report(Error::no_keyboard, operation);
    return keyboard;
}

}  // namespace

bool ui_keyboard_show(Toolkit& ui) {
    Keyboard* keyboard = require_keyboard(ui, __func__, ui.settings().enable_keyboard);
    if (!keyboard) return false;
    keyboard->ui_show = true;
    const auto focused = std::ranges::find_if(ui.ui_global_controls(), &Control::ui_focus);
    if (focused != ui.ui_global_controls().end()) keyboard->ui_target = (*focused)->handle;
    return true;
}

bool ui_keyboard_hide(Toolkit& ui) {
    Keyboard* keyboard = require_keyboard(ui, __func__);
    if (keyboard) keyboard->ui_show = false;
    return keyboard != nullptr;
}

bool ui_keyboard_get_shown(const Toolkit& ui) {
    const Keyboard* keyboard = require_keyboard(ui, __func__);
    return keyboard && keyboard->ui_show;
}

void ui_keyboard_draw(Toolkit& ui) {
    if (Keyboard* keyboard = require_keyboard(ui, __func__)) keyboard->draw(ui);
}

Keyboard::Keyboard(const Config& config) : Styled(config, config.effect_speed / 20) {
    ui_background_colour = ui_colour_darker(base::white);
    ui_foreground_colour = ui_colour_darker(grey);
}

void Keyboard::set_active(bool active) {
    ui_active_ = active;
    // Handles kept from before would let `resume_controls` turn controls on again after the hold
    // on them has changed.
    suspended_.clear();
}

void Keyboard::draw(Toolkit& ui) {
    ui.paint.select_font(ui_font);
    animate(ui_top, ui_show);
    if (ui_show || ui_top > 0) {
        // Taken before the pointer acts, so a switch of layer shows from the next frame on.
        const KeyGrid keys = grid(ui);
        const KeyboardFace face{ui.paint, *this, keys, ui_shift};
        face.draw(follow_pointer(ui, keys), ui_top);
        ui.runtime.canvas.pen.alpha = 1;
    } else {
        rest(ui);
    }
    // Tested again rather than joined to the branch above: a press outside may have just hidden
    // the keyboard, and the controls are freed at once, while it still slides out.
    if (!ui_show) let_go(ui);
}

void Keyboard::rest(Toolkit& ui) {
    end_press();
    release_keys(ui);
    resume_controls(ui);
}

void Keyboard::on_destroy(Toolkit& ui) {
    release_keys(ui);
}

KeyGrid Keyboard::grid(const Toolkit& ui) const {
    const auto [width, bottom] = ui.area();
    KeyGrid keys;
    keys.area = {0, bottom - std::max(ui_height, 128.0), width, bottom};
    keys.bar_height = ui_nav ? std::max(ui_nav_height, 32.0) : 0;
    keys.layer = ui_fn;
    return keys;
}

std::optional<Cell> Keyboard::follow_pointer(Toolkit& ui, const KeyGrid& keys) {
    const Pointer pointer = ui.pointer();
    std::optional<Cell> down_on;
    if (pointer.position.y >= keys.top()) {
        const Cell cell = keys.cell_at(pointer.position);
        const KeyCap key = keys.key(cell);
        if (pointer.pressed || pointer.held) {
            down_on = cell;
            hold_input(ui);
            // `ui_clicked_` is set further down, so the frame of the press is not counted. The bar
            // is left out, so an arrow may be held for any time and still acts on release.
            const bool counts = ui_clicked_ && cell.row != KeyGrid::bar_row;
            if (counts && ui_hold_++ > long_press_frames) long_press(ui, key);
        }
        if (pointer.pressed) ui_clicked_ = true;
        if (pointer.pressed && key.role == Role::shift) {
            // Shift acts on the press: off becomes once, and once or locked becomes off. Holding
            // it on from off then leads from once to locked.
            ui_shift = ui_shift == ShiftState::off ? ShiftState::once : ShiftState::off;
        }
        // The key under the release counts, not the one first pressed, but the press must have
        // begun on the keyboard.
        if (pointer.released && ui_clicked_) type(ui, key, cell.row);
    } else if (pointer.pressed && !over_target(ui)) {
        ui_show = false;
    }
    end_injection(ui);
    if (pointer.released) end_press();
    return down_on;
}

bool Keyboard::over_target(Toolkit& ui) const {
    // The hit test reports a target that is gone, or none, which counts as not under the pointer.
    // It also selects the target's font, and the labels are yet to be drawn.
    const FontKept own(ui.runtime.canvas);
    return ui_get_entered(ui, ui_target);
}

void Keyboard::end_press() {
    ui_clicked_ = false;
    ui_hold_ = 0;
}

void Keyboard::hold_input(const Toolkit& ui) {
    for (Control* control : ui.ui_global_controls()) {
        // Runs in each frame of a press. Listing only active controls avoids duplicates and keeps
        // out those that were already off.
        if (control->ui_active) suspended_.push_back(control->handle);
        control->ui_active = false;
    }
}

void Keyboard::resume_controls(const Toolkit& ui) {
    for (const Handle suspended : suspended_) {
        if (auto* control = ui.find<Control>(suspended)) control->ui_active = true;
    }
    suspended_.clear();
}

void Keyboard::let_go(const Toolkit& ui) {
    // Even under a popup's hold: a drawer that stayed inactive could never be closed.
    resume_controls(ui);
    // This runs in every frame while the keyboard is hidden, and the loop below turns on all
    // global controls each time; `set_active(false)` is what lets another hold on them last.
    if (!ui_active_) return;

    if (auto* target = ui.find<Control>(ui_target)) target->ui_focus = false;
    ui_target = Handle::none;
    ui_fn = Layer::letters;
    ui_shift = ShiftState::off;
    for (Control* control : ui.ui_global_controls()) control->ui_active = true;
}

void Keyboard::long_press(Toolkit& ui, const KeyCap& key) {
    if (key.digit != Key::none) {
        inject(ui, key.digit);
        write_text(ui, {platform::typed_character(key.digit, false)});
        ui_time_entered_ = 1;
    } else if (key.role == Role::shift) {
        ui_shift = ui_shift == ShiftState::locked ? ShiftState::off : ShiftState::locked;
        ui.runtime.input.clear();
        write_text(ui, {});
    }
    // The release to come then types nothing. For a key with neither a digit nor the Shift role,
    // that is the whole effect.
    end_press();
}

void Keyboard::type(Toolkit& ui, const KeyCap& key, int row) {
    ui_time_entered_ = 1;
    if (key.role == Role::none) return;
    if (key.role == Role::layer) {
        ui_fn = ui_fn == Layer::letters ? Layer::symbols : Layer::letters;
        ui_shift = ShiftState::off;
        return;
    }
    if (key.role == Role::arrow) {
        inject(ui, key.code);
        if (needs_typed_text(ui)) ui.runtime.input.last_key = key.code;
        return;
    }

    const bool on_bottom_row = row == KeyGrid::bottom_row;
    // A hold count of 19 still types, 20 or 21 injects no key, and one more frame makes it a long
    // press. The bottom row is exempt from the first limit only.
    const bool in_time = on_bottom_row || ui_hold_ < long_press_frames;
    if (key.shifted(ui_shift)) inject(ui, Key::left_shift);
    if (in_time && key.code != Key::none) inject(ui, key.code);
    if (in_time || key.shift != KeyCap::Shift::never) write_text(ui, key.text(ui_shift));
    // Shift itself and the bottom row do not use up a single Shift, so it outlasts a space or a
    // comma.
    if (ui_shift == ShiftState::once && !on_bottom_row && key.role != Role::shift) {
        ui_shift = ShiftState::off;
        ui.runtime.input.inject_release(Key::left_shift);
    }
}

void Keyboard::inject(Toolkit& ui, Key code) {
    ui.runtime.input.inject_press(code);
    injected_.push_back(code);
}

void Keyboard::end_injection(Toolkit& ui) {
    // Typing sets this to 1 and the same draw lowers it to 0, so the keys and text last until the
    // next draw ends them.
    if (ui_time_entered_ > 0) {
        --ui_time_entered_;
        return;
    }
    release_keys(ui);
    write_text(ui, {});
}

void Keyboard::release_keys(Toolkit& ui) {
    for (const Key code : injected_) ui.runtime.input.inject_release(code);
    injected_.clear();
}

}  // namespace toolkit
