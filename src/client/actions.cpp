/*
 * Queued actions are handled in order, each by the handler registered for its type. The head stays
 * in the queue during its handler, so that the accessors can read it, and is dropped afterwards.
 */
#include "client/actions.h"

namespace client {

Actions::Actions(Diagnostics& diagnostics) : diagnostics_(diagnostics) {
    on(ACTION_NONE, [](const Action&) {});
    on(ACTION_ERROR_TEXT,
       [this](const Action& action) { diagnostics_.Xandor_error(action.value(0).to_text()); });
}

void Actions::dispatch() {
    // A nested call would handle the head a second time, as it is still queued.
    if (in_action_) return;
    in_action_ = true;
    int rounds = 0;
    // Actions that handlers add are taken in the same call, up to 10000; what is left then waits
    // for the next call.
    for (; rounds < max_per_frame && !actions_.empty(); ++rounds) {
        // A copy, since a callback may drop the head.
        handle(Action(head()));
        orx_action_goto_next();
    }
    in_action_ = false;
    diagnostics_.expect(rounds < max_per_frame, "Aplication hung on retrieving DLL action-info.");
}

void Actions::handle(const Action& action) {
    const auto handler = handlers_.find(action.type);
    if (handler == handlers_.end()) {
        diagnostics_.Xandor_error(join("Unknown action ID: ", action.type));
    } else {
        handler->second(action);
    }
}

std::string Actions::orx_action_get_argument_string(std::size_t k) const {
    return k < head().values.size() ? head().value(k).to_text() : "";
}

ValueView Actions::orx_action_get_argument(std::size_t k) const {
    diagnostics_.Xandor_verify();
    return head().value(k);
}

bool Actions::Xandor_action_get_argument_isreal(std::size_t k) const {
    return k < head().values.size() && head().value(k).is_real();
}

std::string_view Actions::orx_action_get_argument_name(std::size_t k) const {
    return k < head().values.size() ? std::string_view(head().values[k].name) : "";
}

int Actions::orx_action_goto_next() {
    if (!actions_.empty()) actions_.pop_front();
    return static_cast<int>(actions_.size());
}

const Action& Actions::head() const {
    // Stands in for the head of an empty queue: type ACTION_NONE, sender 0, no values. Being
    // static, it can be returned by reference.
    static const Action none;
    return actions_.empty() ? none : actions_.front();
}

}  // namespace client
