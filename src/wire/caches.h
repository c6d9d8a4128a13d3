// Variable names and player ids travel as one-byte indexes, which the sender defines ahead of
// their use and recycles, the least recently used first. Each direction of a connection has its
// own indexes: these are the sender's books, and `Dictionary` holds the receiver's.
#pragma once

#include <array>
#include <bitset>

#include "base/text.h"
#include "wire/messages.h"
#include "wire/value_codec.h"

namespace wire {

enum CacheKind : std::uint8_t {
    CACHE_PLAYER_VAR,
    CACHE_GLOBAL_VAR,
    CACHE_INI_PLAYER,
    CACHE_INI_GAME,
    CACHE_SYNC_VAR,
    CACHE_INSTANCE_VAR,
};
inline constexpr int cache_kinds = 6;

/// The indexes below `first_cache_index` start a variable record that spells its name out.
inline constexpr std::uint8_t uncached_text = 0;
inline constexpr std::uint8_t uncached_real = 1;
inline constexpr std::uint8_t first_cache_index = 2;

struct CacheEntry {
    /// 0 for none.
    std::uint8_t index = 0;
    /// The peer has yet to be told what the index means.
    bool is_new = false;
};

/// The indexes in the order of their last use, as a ring through slot 0.
class UseOrder {
public:
    UseOrder();

    void touch(std::uint8_t index);
    /// The least recently used index, which becomes the most recently used.
    std::uint8_t recycle();

private:
    void append(std::uint8_t index);

    std::array<std::uint8_t, 256> next_{};
    std::array<std::uint8_t, 256> previous_{};
};

/// Keyed by name and send type together.
class VariableCache {
public:
    /// No index on a key's first use, nor for a new name once `max_names` are known.
    CacheEntry use(std::string_view name, SendType type, std::size_t max_names);

private:
    struct Name {
        std::bitset<256> seen;
        /// By send type; 0 for none.
        std::array<std::uint8_t, 256> index{};
    };

    base::TextMap<Name> names_;
    /// By a name's length and middle byte, the one last found, which mostly saves hashing it.
    std::array<base::TextMap<Name>::value_type*, 64> guesses_{};
    /// By index, the place in `names_` that holds it.
    std::array<std::uint8_t*, 256> variable_isend_cache_{};
    UseOrder variable_send_llist_;
};

class PlayerCache {
public:
    CacheEntry use(PlayerId player);

private:
    /// By the low byte of an id, the index last found for one. The service looks a player up for
    /// every message and receiver, and with a hash map that took a fifth of its time.
    std::array<std::uint8_t, 256> guesses_{};
    std::array<PlayerId, 256> player_isend_cache_{};
    /// Indexes are first given out in rising order.
    std::uint8_t highest_ = first_cache_index - 1;
    UseOrder player_send_llist_;
};

}  // namespace wire
