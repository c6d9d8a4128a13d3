// What happens to elements waits in one queue, first in first out, until whoever ticks the windows
// drains it.
#pragma once

#include <deque>
#include <functional>
#include <string_view>

#include "layout/elements.h"

namespace layout {

enum class EventName {
    mouse_hover,
    mouse_unhover,
    mouse_press,
    mouse_release,
    /// The text of the focused text box changed.
    keypress,
    /// Enter or Tab reached the end of the focus chain.
    submit,
    tween_end,
};

/// "mouse-hover", "!mouse-hover" and so on.
std::string_view to_text(EventName name);

struct ElementEvent {
    ElementId element = ElementId::none;
    EventName name = EventName::mouse_hover;

    friend bool operator==(ElementEvent, ElementEvent) = default;
};

class EventQueue : base::Pinned {
public:
    /// False drops the event. It may change the table as it likes: it sees the events of a step
    /// only once the step is over, in the order in which they were raised, and what it raises
    /// itself after them. What it changes in `disable_events` holds for the events it has not seen.
    using Filter = std::function<bool(ElementId, EventName)>;

    /// While one lasts, raised events wait for the filter. A step holds them, since the filter
    /// may destroy what the step is walking.
    class Hold : base::Pinned {
    public:
        explicit Hold(EventQueue& queue) : queue_(queue) { ++queue_.holds_; }
        ~Hold() { --queue_.holds_; }

    private:
        EventQueue& queue_;
    };

    explicit EventQueue(const Elements& elements) : elements_(elements) {}

    /// Unless the element has `disable_events` when the event is offered, or the filter refuses.
    void wle_register_event(ElementId element, EventName name);
    /// Offers the events that wait to the filter, unless a hold still lasts.
    void offer_raised();
    /// An empty filter lets everything pass.
    void wle_register_handler(Filter filter) { handler_remap_ = std::move(filter); }

    bool wle_event_empty() const { return events_.empty(); }
    /// Of the oldest event; the element is `none` when there is no event.
    ElementId wle_event_element() const { return oldest().element; }
    EventName wle_event_name() const { return oldest().name; }
    /// Removes the oldest event and returns it. Do so before handling it: destroying an element
    /// takes its events out of the queue.
    ElementEvent wle_event_dequeue();

    void forget_destroyed();

private:
    ElementEvent oldest() const { return events_.empty() ? ElementEvent{} : events_.front(); }

    const Elements& elements_;
    std::deque<ElementEvent> events_;
    /// Raised, and not yet offered to the filter.
    std::deque<ElementEvent> raised_;
    int holds_ = 0;
    Filter handler_remap_;
};

}  // namespace layout
