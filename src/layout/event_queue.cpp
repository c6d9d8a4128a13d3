#include "layout/event_queue.h"

namespace layout {

std::string_view to_text(EventName name) {
    constexpr std::string_view names[] = {"mouse-hover",  "!mouse-hover", "mouse-press",
                                          "!mouse-press", "keypress",     "submit",
                                          "!tween"};
    return names[static_cast<std::size_t>(name)];
}

void EventQueue::wle_register_event(ElementId element, EventName name) {
    if (!elements_.is_node(element)) return;
    raised_.push_back({element, name});
    offer_raised();
}

void EventQueue::offer_raised() {
    while (holds_ == 0 && !raised_.empty()) {
        const ElementEvent event = raised_.front();
        raised_.pop_front();
        // Tested when offered: the filter of an earlier event may have changed it since the raise,
        // and nothing else does within a step but the element's own tween, which ends before the
        // element raises anything.
        const Element* element = elements_.find(event.element);
        if (!element || element->is(Property::disable_events)) continue;
        const ElementHandle raised_for = elements_.handle(event.element);
        bool passes = true;
        if (handler_remap_) {
            // What the filter raises, or steps, waits behind what waits already. A copy runs, since
            // the filter may put another in its place.
            const Hold hold(*this);
            const Filter filter = handler_remap_;
            passes = filter(event.element, event.name);
        }
        // The filter may have destroyed the element, and given its number to another.
        if (passes && elements_.id_of(raised_for) == event.element) events_.push_back(event);
    }
}

ElementEvent EventQueue::wle_event_dequeue() {
    const ElementEvent event = oldest();
    if (!events_.empty()) events_.pop_front();
    return event;
}

void EventQueue::forget_destroyed() {
    for (std::deque<ElementEvent>* events : {&raised_, &events_}) {
        std::erase_if(*events,
                      [this](ElementEvent event) { return !elements_.is_node(event.element); });
    }
}

}  // namespace layout
