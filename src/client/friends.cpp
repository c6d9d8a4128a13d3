/*
 * Mirrors the friend list that the service sends and turns its notices into actions. A message
 * first updates the list, then raises an action, whose handler shows the report or runs the game's
 * callback. Logging out empties the list.
 */
#include "client/friends.h"

namespace client {
namespace {

// Ties one message to the state it sets, the action it raises and the report that follows, so that
// one loop can register both directions.
struct Notice {
    wire::MessageId message;
    bool online;
    ActionType action;
    Report report;
    std::string_view text;
};

constexpr Notice notices[] = {
    {wire::MSG_FRIEND_ONLINE, true, ACTION_FRIEND_ONLINE, REPORT_FRIEND_ONLINE, " is online"},
    {wire::MSG_FRIEND_OFFLINE, false, ACTION_FRIEND_OFFLINE, REPORT_FRIEND_OFFLINE, " is offline"},
};

}  // namespace

Friends::Friends(Core& core, const Reports& reports) : core_(core) {
    core.connection.on(wire::MSG_FRIEND, [this](UserId user, std::string_view name) {
        if (friend_.add(user, {user, std::string(name)})) core_.diagnostics.trace("Friend ", name);
    });
    for (const Notice& notice : notices) {
        core.connection.on(notice.message, [this, notice](UserId user, std::string_view /*name*/) {
            // A notice about a user who is not in the list is dropped, without action or report.
            if (Friend* known = friend_.find(user)) {
                known->online = notice.online;
                core_.actions.XAction(notice.action, user);
            }
        });
        // `reports` is captured by reference, so it must live as long as this handler can be
        // called.
        core.actions.on(notice.action, [this, notice, &reports](const Action& action) {
            reports.show(notice.report, join(orx_friend_name(action.from), notice.text));
        });
    }
    core.connection.on(wire::MSG_FRIEND_REQUEST, [this](std::uint8_t result) {
        // The result is passed twice; the handler below reads it as the action's value 0.
        core_.actions.XAction1(ACTION_FRIEND_REQUEST_RESULT, result, result);
    });
    core.actions.on(ACTION_FRIEND_REQUEST_RESULT, [this](const Action& action) {
        core_.scripts.run<script::Result>(friendrequest_callb_, action.whole(0));
    });
    core.logged_out.listen([this] { friend_.clear(); });
}

UserId Friends::orx_friend_get(int n) const {
    return field_or(friend_.at(n), &Friend::user_id, 0);
}

bool Friends::orx_friend_isonline(UserId user) const {
    return field_or(friend_.find(user), &Friend::online, false);
}

std::string_view Friends::orx_friend_name(UserId user) const {
    return text_field(friend_.find(user), &Friend::name);
}

void Friends::orx_friend_send_request(ValueView name, ValueView callback) {
    if (!core_.diagnostics.expect(
            name.is_text() && callback.is_real(),
            "server_friend_send_request: Expected a string as the first arument and a real as the "
            "second argument. Keep in mind a callback script should be provided as a resource, not "
            "as a script. There shouldn't be quotes around the script name.")) {
        return;
    }
    // Stored before sending, so that it is in place when the answer comes. There is one slot: a
    // second request made before the first answer takes over the callback for both.
    friendrequest_callb_ = base::nearest(callback.real());
    core_.connection.send(wire::MSG_FRIEND_REQUEST, name.text());
}

}  // namespace client
