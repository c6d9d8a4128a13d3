// An element changes its look by performing a state. That copies it into two snapshots, writes the
// state's style into the second, and from then on each step moves the element from the one toward
// the other. The layout places both snapshots, so a tween follows a window that is resized.
#pragma once

#include "layout/elements.h"
#include "layout/event_queue.h"

namespace layout {

enum class Reach { element, subtree };

class Tweens : base::Pinned {
public:
    Tweens(Elements& elements, EventQueue& events, platform::Dialogs& dialogs)
        : elements_(elements), events_(events), dialogs_(dialogs) {}

    /// Returns the to-snapshot, for the caller to write the target into. A tween that is running
    /// is dropped without an event.
    ElementId wle_tween(ElementId id);

    /// Passes over an element that has no style for the state or performed it last. A shake
    /// leaves no mark, so it can be repeated, and never interrupts a tween.
    void wle_perform(ElementId id, State state, Reach reach);
    void wle_show(ElementId root) { wle_perform(root, State::on_open, Reach::subtree); }
    void wle_close(ElementId root) { wle_perform(root, State::on_close, Reach::subtree); }

    /// Whether a tween is running that moves or resizes the element.
    bool is_moving(const Element& element) const;
    /// One step of a running tween. Its geometry moves only in a step that ends with a layout,
    /// which a fresh tween asks for.
    void advance(ElementId id, bool& needs_layout);

private:
    void perform(ElementId id, State state);
    Easing easing_of(const Element& target) const;
    void finish(ElementId id, ElementId snapshot);

    Elements& elements_;
    EventQueue& events_;
    platform::Dialogs& dialogs_;
};

}  // namespace layout
