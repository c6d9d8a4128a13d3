// What every part of the service works with: the settings, the data file, the log, the time, and
// who is there.
#pragma once

#include <functional>
#include <list>

#include "service/config.h"
#include "service/database.h"
#include "service/peer.h"

namespace service {

using Log = std::function<void(std::string_view line)>;

struct Context {
    Config config;
    Database database;
    Log log;
    Time now;
    std::list<Peer> peers;
    /// Those who are logged in, the longest first.
    std::vector<Player*> players;

    Player* find_player(wire::PlayerId id) const;
    /// Ignoring case.
    Player* find_player(std::string_view name) const;

    template <class... Fields>
    void send_to_all(wire::MessageId id, const Fields&... fields) const {
        for (Player* player : players) player->send(id, fields...);
    }

    /// Visits the other players of its session.
    void for_companions(const Player& player, auto visit) const {
        for (Player* other : players) {
            if (other != &player && other->session == player.session) visit(*other);
        }
    }

    template <class... Fields>
    void send_to_companions(const Player& player, wire::MessageId id,
                            const Fields&... fields) const {
        for_companions(player, [&](Player& other) { other.send(id, fields...); });
    }
};

}  // namespace service
