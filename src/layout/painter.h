// Draws a tree on the current target, parents under their children, from the rectangles that
// layout and tweens left in it. It changes no element, and leaves the pen as the last one set it.
#pragma once

#include "layout/elements.h"
#include "layout/font_slots.h"
#include "layout/text_boxes.h"
#include "platform/runtime.h"

namespace layout {

/// Whether a walk passes over what lies outside the room, with all its descendants. The content of
/// a scroll box is not in room coordinates.
enum class Cull { outside_room, nothing };

/// For a rectangle that only touches the room's edge too.
bool is_outside_room(const Rect& box, const platform::Rooms& rooms);

class Painter : base::Pinned {
public:
    Painter(platform::Runtime& runtime, const Elements& elements, const FontSlots& fonts,
            const TextBoxes& text_boxes)
        : runtime_(runtime),
          canvas_(runtime.canvas),
          elements_(elements),
          fonts_(fonts),
          text_boxes_(text_boxes) {}

    void draw_tree(ElementId root, Cull cull);
    /// The subtree whose entry is `first` in a list of another's.
    void draw_subtree(std::span<const SubtreeEntry> list, std::size_t first, Cull cull);

private:
    void draw_element(ElementId id, const Rect& box);
    void draw_label(const Element& label, const Rect& box);
    void draw_text_box(const Element& element, const Rect& box, bool focused);
    void draw_selection(const Element& element, const Rect& box, double from_x, double to_x);
    void draw_scroll_box(const Element& element, const Rect& box);
    void draw_arrow(const Element& arrow, const Rect& box);
    void draw_spinner(const Element& spinner, const Rect& box);
    void draw_text(Vec2 centre, std::string_view text, const platform::TextStyle& style);

    const platform::Runtime& runtime_;
    platform::Canvas& canvas_;
    const Elements& elements_;
    const FontSlots& fonts_;
    const TextBoxes& text_boxes_;
};

}  // namespace layout
