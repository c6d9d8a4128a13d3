// All that a tree does in a frame apart from layout and drawing. Element by element, parents first:
// its tween advances, the pointer is tested against it, and a text box, scroll box or spinner does
// its own work. A press therefore reaches a button and every ancestor under the pointer.
#pragma once

#include <optional>
#include <vector>

#include "layout/painter.h"
#include "layout/text_boxes.h"
#include "layout/tweens.h"

namespace layout {

class Stepper : base::Pinned {
public:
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
    /// The window's tree, or the content of a scroll box with the walk of one of its trees under
    /// way. Scroll boxes nest as deep as a document likes, so each open one is a level of a list
    /// and not of the stack. Every tree walked is a range of the window's list.
    struct Level {
        /// None for the window.
        ElementId box = ElementId::none;
        /// In the coordinates of the level's rectangles.
        Vec2 pointer;
        /// The band of the box's content that is in view, and whether its content is stepped.
        Rect band;
        bool at_rest = false;
        /// The entries of the box's next child and of what follows its last.
        std::size_t next_child = 0;
        std::size_t children_end = 0;
        /// The child whose walk is under way, which is drawn into the box once it ends.
        std::optional<std::size_t> walked;
        std::size_t next_entry = 0;
        std::size_t walk_end = 0;
        bool needs_layout = false;
    };

    bool walk(ElementId root, Vec2 pointer);
    void count_moving();
    /// Whether the tree of that entry held a tween that moves when the step began.
    bool holds_moving(std::size_t first) const;
    void begin_walk(Level& level, std::size_t first);
    void visit_next(Level& level);
    /// Draws the child that was walked, and begins the walk of the next one that is to be
    /// stepped. False once the level is done.
    bool walk_next_child(Level& level);
    Pointer test_pointer(ElementId id, Vec2 position);
    void open_scroll_box(std::size_t entry, const Pointer& pointer);
    void draw_child(const Level& level, std::size_t child);

    platform::Runtime& runtime_;
    Elements& elements_;
    EventQueue& events_;
    Tweens& tweens_;
    TextBoxes& text_boxes_;
    Painter& painter_;
    std::span<const SubtreeEntry> entries_;
    /// For each entry, how many before it had a tween that moves them when the step began, so
    /// that any tree of the window can tell at once whether it holds one. Empty when none had.
    std::vector<std::uint32_t> moving_before_;
    std::vector<Level> levels_;
};

}  // namespace layout
