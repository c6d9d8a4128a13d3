#pragma once

#include <optional>
#include <string>

#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/events.h"

namespace platform {

/// One open dialog: its look, and how keys and pointers answer it. Enter or OK accepts, Esc or
/// Cancel declines. All coordinates are those of the overlay.
class DialogBox {
public:
    struct Faces {
        FontId text;
        FontId strong;
    };

    DialogBox(Dialog dialog, Fonts& fonts, Faces faces);

    void handle(const KeyEvent& event);
    void handle(const TextEvent& event);
    void handle(PointerEvent::Action action, Vec2 point, Size overlay);
    void draw(Canvas& canvas, Size overlay, bool caret_shown) const;

    /// Set once the dialog is over.
    const std::optional<std::string>& answer() const { return answer_; }

private:
    enum class Choice { none, accept, decline };

    /// What a dialog lacks is an empty rectangle.
    struct Places {
        Rect panel;
        Rect heading;
        Rect text;
        double text_scale = 1;
        Rect field;
        Rect accept;
        Rect decline;
    };

    bool is_prompt() const { return dialog_.kind == Dialog::Kind::prompt; }
    bool is_error() const { return !is_prompt() && dialog_.kind != Dialog::Kind::message; }
    Places lay_out(Size overlay) const;
    void choose(Choice choice);
    void draw_field(Canvas& canvas, const Rect& field, bool caret_shown) const;
    void draw_button(Canvas& canvas, const Rect& area, Choice choice) const;

    Dialog dialog_;
    Fonts& fonts_;
    Faces faces_;
    std::string entry_;
    Choice hovered_ = Choice::none;
    Choice pressed_ = Choice::none;
    std::optional<std::string> answer_;
};

}  // namespace platform
