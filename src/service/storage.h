// The two key/value stores: the game's, which every connection mirrors, and each account's own
// save. A write that would pass a limit is not stored, and the player is told.
#pragma once

#include "service/context.h"
#include "service/message.h"

namespace service {

class Storage {
public:
    explicit Storage(Context& context);

    /// Sends the game's storage.
    void greet(Peer& peer) const;
    /// Loads and sends the player's save.
    void welcome(Player& player, std::int64_t logins) const;

    void on_player_write(Player& player, Message& message);
    void on_player_delete(Player& player, Message& message);
    void on_game_write(Player& player, Message& message);
    void on_game_delete(const Player& player, Message& message);

private:
    Variables load(std::int64_t owner, std::size_t limit) const;
    /// True when it changed the store.
    bool write(Variables& store, std::int64_t owner, const wire::Variable& variable, Peer& writer);
    bool erase(Variables& store, std::int64_t owner, std::string_view key);

    Context& context_;
    Variables game_;
};

}  // namespace service
