// One text box in all windows has the focus. It takes what is typed, edits it with Backspace,
// Delete, the arrows and the mouse, and hands the focus along its chain with Enter and Tab.
// Positions in its text count characters from 1, and the caret stands before the one it names.
#pragma once

#include <functional>
#include <string>

#include "layout/elements.h"
#include "layout/event_queue.h"
#include "layout/font_slots.h"
#include "layout/pointer.h"
#include "platform/input.h"

namespace layout {

/// A text box's text, or as many stars for a password.
std::string shown_text(const Element& box);

class TextBoxes : base::Pinned {
public:
    TextBoxes(Elements& elements, EventQueue& events, const FontSlots& fonts,
              platform::Input& input, platform::Canvas& canvas)
        : elements_(elements), events_(events), fonts_(fonts), input_(input), canvas_(canvas) {}

    /// Set directly, it asks for no keyboard.
    ElementId focus_item = ElementId::none;
    /// Makes the next step of a focused box act as if Backspace were held.
    bool tb_simulate_back = false;
    /// Whether `wle_focus` calls `show_keyboard`.
    bool kb_when_tb = false;

    // Both may run in the middle of a step: they may load and show windows, but destroy nothing.
    std::function<void()> show_keyboard;
    /// Called in each step in which the focused box reaches above the room, with what to add to
    /// the windows' focus shift if an on-screen keyboard has pushed it there.
    std::function<void(double shift)> on_focus_above_room;

    void wle_focus(ElementId id);
    /// Gives it the focus too.
    void wle_textbox_select_all(ElementId id);

    void step(ElementId id, const Pointer& pointer);

private:
    void pass_focus(ElementId id);
    ElementId linked(ElementId id, Property next) const;
    ElementId next_visible(ElementId id) const;

    Elements& elements_;
    EventQueue& events_;
    const FontSlots& fonts_;
    platform::Input& input_;
    platform::Canvas& canvas_;
    /// Keeps one press of Tab from being seen again by the box that it moves the focus to.
    bool tab_pressed_ = false;
};

}  // namespace layout
