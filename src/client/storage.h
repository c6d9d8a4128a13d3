// The service's two stores of values by section and key: one for the logged-in player, one for the
// whole game. Reads come from a mirror, and a write is sent only if it changes the mirror, so a
// game may write its whole save in every frame. A missing key reads as "". A change whose bytes
// had not all left when its connection was lost is taken back, so the mirrors hold nothing that
// the service never had, and keep what it got.
#pragma once

#include <optional>
#include <vector>

#include "client/core.h"

namespace client {

class Storage : base::Pinned {
public:
    explicit Storage(Core& core);

    void orx_ini_player_write(ValueView section, ValueView key, ValueView value);
    base::Value orx_ini_player_read(ValueView section, ValueView key) const;
    bool orx_ini_player_exists(ValueView section, ValueView key) const;
    void orx_ini_player_delete(ValueView section, ValueView key);
    /// The bytes of the keys and the texts, and 8 for each number.
    int orx_ini_player_size() const { return ini_player_.size(); }
    int orx_ini_player_size_limit() const { return ini_player_.limit; }

    /// Write, read and delete end the game when there is no connection: ask first.
    void orx_ini_game_write(ValueView section, ValueView key, ValueView value);
    base::Value orx_ini_game_read(ValueView section, ValueView key) const;
    bool orx_ini_game_exists(ValueView section, ValueView key) const;
    void orx_ini_game_delete(ValueView section, ValueView key);
    int orx_ini_game_size() const { return ini_game_.size(); }
    int orx_ini_game_size_limit() const { return ini_game_.limit; }

    std::uint32_t orx_info_login_count() const { return num_logins_; }

private:
    /// A write or delete whose bytes have not all left.
    struct Change {
        std::string name;
        /// What the key held before; nothing when it was not held.
        std::optional<base::Value> before;
        /// Where its bytes end on the connection's stream.
        std::size_t end = 0;
    };

    struct Store {
        wire::CacheKind cache{};
        wire::MessageId write_message{};
        wire::MessageId delete_message{};
        bool needs_connection = false;
        VariableMap mirror;
        /// In the order composed.
        std::vector<Change> unsent;
        int limit = 0;

        int size() const;
        /// Forgets the changes whose bytes all lie within the first `handed` of the stream.
        void forget_sent(std::size_t handed);
        /// Forgets what has left, and takes the rest back.
        void take_back_unsent(std::size_t handed);
    };

    enum class Order { types_first, connection_first };

    void listen(Store& store);
    /// Complains once if `orx_settings` has not run, then tests that section and key are texts
    /// and, where the store needs it, the connection, in `order`.
    bool check(const Store& store, ValueView section, ValueView key,
               Order order = Order::types_first) const;
    /// Good until the next call.
    const std::string& storage_key(ValueView section, ValueView key) const;

    void XOrx_ini_write(Store& store, ValueView section, ValueView key, ValueView value);
    base::Value read(const Store& store, ValueView section, ValueView key) const;
    void erase(Store& store, ValueView section, ValueView key);
    /// Notes a change just composed, and what the key held before it.
    void keep_unsent(Store& store, const std::string& name, std::optional<base::Value> before);

    Core& core_;
    Store ini_player_{.cache = wire::CACHE_INI_PLAYER,
                      .write_message = wire::MSG_INI_PLAYER_WRITE,
                      .delete_message = wire::MSG_INI_PLAYER_DELETE};
    Store ini_game_{.cache = wire::CACHE_INI_GAME,
                    .write_message = wire::MSG_INI_GAME_WRITE,
                    .delete_message = wire::MSG_INI_GAME_DELETE,
                    .needs_connection = true};
    std::uint32_t num_logins_ = 0;
    mutable std::string storage_key_;
};

}  // namespace client
