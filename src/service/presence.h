// What players see and hear of each other. Presence, variables, movement, chat and peer messages
// stay within a session; globals and team scores are the whole game's. Nothing but a team score
// goes back to its sender.
#pragma once

#include "service/context.h"
#include "service/message.h"

namespace service {

class Presence {
public:
    explicit Presence(Context& context) : context_(context) {}

    /// Sends the globals and the team scores.
    void welcome(Player& player) const;
    /// The player and the others in the session come to know each other.
    void enter(Player& player, SessionId session, wire::Presence announcement) const;
    void leave(Player& player, wire::Presence announcement) const;

    /// True when it took the player to another room.
    bool on_variable(Player& player, Message& message) const;
    void on_movement(Player& player, Message& message) const;
    void on_global(const Player& player, Message& message);
    void on_team_score(Message& message);
    void on_chat(const Player& player, Message& message) const;
    static void on_chat_mode(Player& player, Message& message);
    void on_p2p(const Player& player, Message& message) const;

private:
    void announce_master(SessionId session) const;

    Context& context_;
    Variables globals_{global_variable_budget};
    std::array<float, wire::team_count> team_scores_{};
};

}  // namespace service
