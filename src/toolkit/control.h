// What the nine kinds of control share. Drawing a control is its whole frame: it reads the input,
// changes its state and steps its animations, so it must be drawn exactly once a frame.
#pragma once

#include "toolkit/record.h"

namespace toolkit {

enum class ControlType {
    /// What `ui_get_type` gives when it fails.
    none = 0,
    button = 21,
    textbox,
    checkbox,
    toggle_switch,
    radio,
    range,
    select,
    tab,
    sidenav,
};

/// The first pointer and its left button in this frame.
struct Pointer {
    Vec2 position;
    bool pressed = false;
    bool held = false;
    bool released = false;

    /// An edge is outside.
    bool over(const Rect& area) const {
        return position.x > area.left && position.x < area.right && position.y > area.top &&
               position.y < area.bottom;
    }
};

/// How the input of this frame bears on a control. All is false for an inactive one.
struct Contact {
    /// The pointer is over it, or Enter is meant for it.
    bool engaged = false;
    /// Engaged as the button goes down.
    bool pressed = false;
    /// Pressed, or Enter is meant for it.
    bool triggered = false;

    double shadow_alpha() const { return engaged ? 0.02 : 0.015; }
};

class Control : public Record, public Placed, public Styled {
public:
    const ControlType ui_type;
    /// Where the surface that it is drawn into is shown. `ui_draw_all` skips it unless both are 0.
    double ui_start_x = 0;
    double ui_start_y = 0;
    bool ui_focus = false;
    bool ui_enable = true;
    /// Off while something else holds the input.
    bool ui_active = true;
    double ui_padding_horizontal = 0;

    void draw(Toolkit& ui);
    /// Whether the pointer is over it; nothing for a kind that has no hit test.
    virtual std::optional<bool> entered(Toolkit& ui) const = 0;

protected:
    Control(ControlType type, Vec2 corner, const Config& config, double effect_speed);

    virtual void run(Toolkit& ui) = 0;

    /// In the coordinates of its own position.
    Pointer read_pointer(const Toolkit& ui) const;
    /// Whether Enter was pressed and is meant for this control.
    bool enter_pressed(const Toolkit& ui) const;
    Contact contact(const Pointer& pointer, bool over, bool enter = false) const;
    /// As `contact`, and a press gives it the focus or takes the focus away.
    Contact take_input(const Pointer& pointer, bool over, bool enter = false);
    void mark_focus(Toolkit& ui, const Rect& outline) const;
};

/// A control whose content has padding all round.
class PaddedControl : public Control {
public:
    double ui_padding_vertical = 0;

protected:
    using Control::Control;

    Vec2 padding() const { return {ui_padding_horizontal, ui_padding_vertical}; }
    Rect content_box(Vec2 content_size) const {
        return Rect::at(position() + padding(), content_size);
    }
    Rect outer_box(Vec2 content_size) const {
        return Rect::at(position(), content_size + padding() * 2);
    }
};

/// The step of an animation from 0 to 1, which a slow setting cannot stall.
constexpr double effect_step(const Config& config, double divisor, double least = 0.1) {
    return std::max(config.effect_speed / divisor, least);
}

/// Of a text box, a select and a range slider.
inline constexpr double field_width = 320;
/// Of a label that stands above its field.
inline constexpr double raised_label_scale = 0.85;

}  // namespace toolkit
