// What the peer has said its one-byte indexes mean: the receiving half of the caches, through
// which variable records and player references are read. A new connection needs a new one.
#pragma once

#include <string>

#include "wire/caches.h"
#include "wire/framing.h"

namespace wire {

/// A variable record as read. It points into its message and into the dictionary.
struct Variable {
    std::string_view name;
    base::ValueView value;
    /// How the value arrived, so that it can be passed on without losing a digit.
    SendType type{};
    Bytes packed;
};

/// MSG_NAME_CACHE of any kind, or MSG_PLAYER_CACHE.
constexpr bool is_definition(MessageId id) {
    return id == MSG_PLAYER_CACHE || (id >= MSG_NAME_CACHE && id < MSG_NAME_CACHE + cache_kinds);
}

class Dictionary {
public:
    /// Takes a message for which `is_definition` holds. One that is too short, or that is for
    /// index 0 or 1, changes nothing.
    void define(MessageId id, Reader& message);

    /// An index never defined gives the name "" and one byte of value.
    Variable read_variable(Reader& reader, CacheKind kind) const;
    /// An index never defined gives 0.
    PlayerId XOrx_cache_player_read(Reader& reader) const {
        return player_receive_cache_[reader.u8()];
    }

private:
    struct Definition {
        std::string name;
        SendType type{};
    };

    std::string_view Xandor_readvariablename(Reader& reader, CacheKind kind,
                                             std::uint8_t index) const;

    std::array<std::array<Definition, 256>, cache_kinds> variable_receive_cache_;
    std::array<PlayerId, 256> player_receive_cache_{};
};

}  // namespace wire
