// Message handlers only update the mirrors. Whatever the game must react to is queued as an action,
// and the queue is drained once a frame, after all messages have been read.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "client/diagnostics.h"

namespace client {

enum ActionType : int {
    ACTION_NONE = 0,
    ACTION_PLAYER_LOGIN = 1,
    ACTION_PLAYER_LOGOUT = 2,
    ACTION_CHAT = 3,
    ACTION_INSTANCE_ONCE = 4,
    ACTION_ERROR_TEXT = 5,
    ACTION_LIST_RESOURCES = 6,
    ACTION_SOUND_PLAY = 7,
    ACTION_SOUND_LOOP = 8,
    ACTION_SOUND_STOP = 9,
    ACTION_P2P = 10,
    ACTION_INSTANCE_DESTROY = 11,
    ACTION_INSTANCE_EXT = 13,
    ACTION_INSTANCE_FULL = 14,
    ACTION_FRIEND_ONLINE = 15,
    ACTION_FRIEND_OFFLINE = 16,
    ACTION_ACHIEVEMENT = 17,
    ACTION_SET_OWN_VARIABLE = 18,
    ACTION_CONNECTION_LOST = 19,
    ACTION_KICKED = 20,
    ACTION_CMD_ROOM_GOTO = 21,
    ACTION_CMD_ROOM_NEXT = 22,
    ACTION_CMD_ROOM_PREVIOUS = 23,
    ACTION_CMD_ROOM_RESTART = 24,
    ACTION_CMD_SOUND_STOP = 25,
    ACTION_CMD_SOUND_STOP_ALL = 26,
    ACTION_RESOURCE_REPLACED = 27,
    ACTION_SESSION_CHANGED = 28,
    ACTION_VS_END = 29,
    ACTION_VS_BEGIN = 30,
    ACTION_PLAYER_LOGIN_SILENT = 31,
    ACTION_PLAYER_LOGOUT_SILENT = 32,
    ACTION_LOGIN_DONE = 34,
    ACTION_REGISTER_DONE = 35,
    ACTION_FRIEND_REQUEST_RESULT = 36,
    ACTION_BDB_OPENED = 40,
    ACTION_GUEST_HIGHSCORE_RESULT = 41,
    ACTION_DATA_UPDATE_RESULT = 50,
    ACTION_AUTH_TOKEN = 51,
};

struct Argument {
    base::Value value;
    /// Only an instance's variables have names.
    std::string name;
};

struct Action {
    ActionType type = ACTION_NONE;
    /// The sender's player id, or the one number that the type is about.
    std::int64_t from = 0;
    std::vector<Argument> values;

    /// 0 beyond the last.
    ValueView value(std::size_t k) const { return k < values.size() ? values[k].value.view() : 0; }
    int whole(std::size_t k) const { return base::nearest(value(k).real()); }
};

class Actions : base::Pinned {
public:
    using Handler = std::function<void(const Action&)>;

    static constexpr int max_per_frame = 10000;

    explicit Actions(Diagnostics& diagnostics);

    void on(ActionType type, Handler handler) { handlers_[type] = std::move(handler); }

    void push(Action action) { actions_.push_back(std::move(action)); }
    void XAction(ActionType type, std::int64_t from = 0) { push({type, from}); }
    void XAction1(ActionType type, std::int64_t from, base::Value value) {
        push({type, from, {{std::move(value)}}});
    }

    /// Handles the queue, with what is added meanwhile. Does nothing when called from a handler.
    void dispatch();

    // Of the head, which stays in the queue while it is handled. What is missing reads as 0 or "".
    ActionType orx_action_get_id() const { return head().type; }
    std::int64_t orx_action_get_sender() const { return head().from; }
    ValueView orx_action_get_argument_real(std::size_t k) const { return head().value(k); }
    std::string orx_action_get_argument_string(std::size_t k) const;
    ValueView orx_action_get_argument(std::size_t k) const;
    bool Xandor_action_get_argument_isreal(std::size_t k) const;
    std::string_view orx_action_get_argument_name(std::size_t k) const;
    /// Drops the head and gives the number of actions left.
    int orx_action_goto_next();

private:
    const Action& head() const;
    void handle(const Action& action);

    Diagnostics& diagnostics_;
    std::map<ActionType, Handler> handlers_;
    std::deque<Action> actions_;
    bool in_action_ = false;
};

}  // namespace client
