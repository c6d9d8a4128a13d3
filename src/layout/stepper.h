// All that a tree does in a frame apart from layout and drawing. Element by element, parents first:
// its tween advances, the pointer is tested against it, and a text box, scroll box or spinner does
// its own work. A press therefore reaches a button and every ancestor under the pointer.
#pragma once

#include "layout/painter.h"
#include "layout/text_boxes.h"
#include "layout/tweens.h"

namespace layout {

class Stepper : base::Pinned {
public:
    /// Each level of scroll boxes within scroll boxes costs a recursion, so a box nested deeper
    /// shows no content.
    static constexpr int max_scroll_box_depth = 32;

    Stepper(platform::Runtime& runtime, Elements& elements, EventQueue& events, Tweens& tweens,
            TextBoxes& text_boxes, Painter& painter)
        : runtime_(runtime),
          elements_(elements),
          events_(events),
          tweens_(tweens),
          text_boxes_(text_boxes),
          painter_(painter) {}

    /// Returns whether the tree must be laid out again.
    bool step_window(ElementId root, Vec2 pointer);

private:
    /// The depth is the number of scroll boxes whose content the tree is.
    bool step_tree(ElementId root, Vec2 pointer, int depth);
    Pointer test_pointer(ElementId id, Vec2 position);
    void step_element(ElementId id, const Pointer& pointer, int depth);
    void step_scroll_box(ElementId id, const Pointer& pointer, int depth);

    platform::Runtime& runtime_;
    Elements& elements_;
    EventQueue& events_;
    Tweens& tweens_;
    TextBoxes& text_boxes_;
    Painter& painter_;
};

}  // namespace layout
