/*
 * Keeps a local copy of the service's session list, the current session's id and the state of a
 * versus match, fed by messages. The create and join requests only send; local state changes when
 * a message comes in. Lookups by id or place end in at(), and the getters turn its null into -1 or
 * an empty text.
 */
#include "client/sessions.h"

namespace client {

Sessions::Sessions(Core& core) : core_(core) {
    core.connection.on(wire::MSG_SESSION_LIST, [this](std::uint8_t count, wire::Reader& message) {
        on_list(count, message);
    });
    core.connection.on(wire::MSG_SESSION_CREATE, [this](std::uint16_t id) {
        // Set before the action is raised, so a script that asks for the current id gets the new
        // one.
        session_id_ = id;
        core_.actions.XAction(ACTION_SESSION_CHANGED, id);
    });
    core.actions.on(ACTION_SESSION_CHANGED,
                    [this](const Action& action) { core_.callbacks.script_session(action.from); });
    core.logged_out.listen([this] { sessionList_.clear(); });
}

void Sessions::on_list(std::uint8_t count, wire::Reader& message) {
    std::vector<Session> listed(count);
    for (Session& session : listed) {
        // Braces evaluate from left to right, so the reads follow the message's order.
        session = {message.u32(), message.u8(), message.u8(),
                   std::string(message.Xandor_readstring())};
    }
    // A message that fails to read leaves the old list whole, since its entries went to a separate
    // vector.
    if (message.ok()) sessionList_ = std::move(listed);
}

void Sessions::orx_session_create_ext(std::uint8_t type, std::string_view tag) {
    core_.connection.send(wire::MSG_SESSION_CREATE, type, tag);
}

void Sessions::orx_session_join(std::uint16_t id) {
    core_.connection.send(wire::MSG_SESSION_JOIN, id);
}

std::int64_t Sessions::orx_session_id(int n) const {
    return field_or(at(n), &Session::id, -1);
}

int Sessions::orx_session_player_count(std::int64_t k) const {
    return field_or(xOrx_session_find(k), &Session::players, -1);
}

int Sessions::orx_session_type(std::int64_t k) const {
    return field_or(xOrx_session_find(k), &Session::type, -1);
}

std::string_view Sessions::orx_session_tag(std::int64_t k) const {
    return text_field(xOrx_session_find(k), &Session::tag);
}

const Sessions::Session* Sessions::with_id(std::int64_t id) const {
    // When no id matches, find gives the end, whose offset is the list's size, and at() answers
    // null to that.
    return at(std::ranges::find(sessionList_, id, &Session::id) - sessionList_.begin());
}

const Sessions::Session* Sessions::at(std::int64_t place) const {
    return place >= 0 && place < std::ssize(sessionList_) ? &sessionList_[place] : nullptr;
}

const Sessions::Session* Sessions::xOrx_session_find(std::int64_t k) const {
    // An id wins over a place: with ids 7, 2 and 9, k = 2 is the second session, while k = 0
    // matches no id and so gives the first.
    const Session* named = with_id(k);
    return named ? named : at(k);
}

Versus::Versus(Core& core, Players& players, InstanceSync& instances) : core_(core) {
    core.connection.on(wire::MSG_VS_READY, [this] {
        vs_ready_ = true;
        core_.actions.XAction(ACTION_VS_BEGIN);
    });
    core.connection.on(wire::MSG_VS_TIME, [this](std::int32_t time) {
        vs_time_ = time;
        core_.diagnostics.note("Time left: ", time);
    });
    // Players and instances are captured by reference, so they must live as long as this handler
    // can be called.
    core.connection.on(wire::MSG_VS_END, [this, &players, &instances] {
        core_.actions.XAction(ACTION_VS_END);
        vs_ready_ = false;
        players.forget();
        instances.Xandor_clear_instances();
    });
    core.actions.on(ACTION_VS_BEGIN, [this](const Action&) { core_.callbacks.script_vs_begin(); });
    core.actions.on(ACTION_VS_END, [this](const Action&) { core_.callbacks.script_vs_end(); });
}

}  // namespace client
