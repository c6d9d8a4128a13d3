// The service's two stores of values by section and key: one for the logged-in player, one for the
// whole game. Reads come from a mirror, and a write is sent only if it changes the mirror, so a
// game may write its whole save in every frame. A missing key reads as "". A change that is lost
// with its connection is taken back, so the mirrors hold nothing that the service never had.
#pragma once

#include <optional>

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
    struct Store {
        wire::CacheKind cache{};
        wire::MessageId write_message{};
        wire::MessageId delete_message{};
        bool needs_connection = false;
        VariableMap mirror;
        /// What each key held before the changes that have not yet left; nothing when it was not
        /// held.
        base::TextMap<std::optional<base::Value>> unsent;
        int limit = 0;

        int size() const;
        void take_back_unsent();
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
    /// Notes what the key held, unless a change to it is already waiting to leave.
    static void keep_unsent(Store& store, const std::string& name);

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
