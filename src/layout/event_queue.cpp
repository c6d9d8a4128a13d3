#include "layout/event_queue.h"

namespace layout {

std::string_view to_text(EventName name) {
    constexpr std::string_view names[] = {"mouse-hover",  "!mouse-hover", "mouse-press",
                                          "!mouse-press", "keypress",     "submit",
                                          "!tween"};
    return names[static_cast<std::size_t>(name)];
}

void EventQueue::wle_register_event(ElementId element, EventName name) {
    if (!elements_.is_node(element) || elements_[element].is(Property::disable_events)) return;
    if (!handler_remap_ || handler_remap_(element, name)) events_.push_back({element, name});
}

ElementEvent EventQueue::wle_event_dequeue() {
    const ElementEvent event = oldest();
    if (!events_.empty()) events_.pop_front();
    return event;
}

void EventQueue::forget_destroyed() {
    std::erase_if(events_,
                  [this](ElementEvent event) { return !elements_.is_node(event.element); });
}

}  // namespace layout
