// Game sessions, which part who sees whom. Every player starts in the lobby, and any other session
// lasts while it has a player. A versus session plays one round: it begins with the second player,
// and at its end everybody returns to the lobby.
#pragma once

#include "service/instances.h"
#include "service/presence.h"

namespace service {

class Sessions {
public:
    Sessions(Context& context, Presence& presence, Instances& instances)
        : context_(context), presence_(presence), instances_(instances) {}

    void log_in(Player& player);
    void log_out(Player& player);

    void on_create(Player& player, Message& message);
    void on_join(Player& player, Message& message);
    void on_versus_end(const Player& player);

    void tick();

private:
    struct Round {
        Time ends_at;
        std::int32_t seconds_announced = -1;
    };

    struct Session {
        std::uint8_t type = 0;
        std::string tag;
        std::optional<Round> round;
    };

    std::vector<Player*> members(SessionId id) const;
    void enter(Player& player, SessionId id, wire::Presence announcement);
    void leave(Player& player, wire::Presence announcement);
    void move(Player& player, SessionId id);

    void join_round(Player& player, Session& session);
    void run_round(SessionId id, Round& round);
    void end_round(SessionId id);
    wire::Writer list() const;

    Context& context_;
    Presence& presence_;
    Instances& instances_;
    std::map<SessionId, Session> sessions_;
    SessionId last_id_ = 0;
    bool list_changed_ = false;
};

}  // namespace service
