/*
 * Decides which one-byte index stands for a name or a player, and whether the peer must first be
 * told of it. Both caches try a guess table before they search, and a key without an index takes
 * the one longest unused from their `UseOrder`. A hit touches its index, so that indexes in use
 * are recycled last.
 */
#include "wire/caches.h"

#include <algorithm>

namespace wire {

UseOrder::UseOrder() {
    for (int index = first_cache_index; index < 256; ++index) append(index);
}

void UseOrder::touch(std::uint8_t index) {
    if (index == previous_[0]) return;
    next_[previous_[index]] = next_[index];
    previous_[next_[index]] = previous_[index];
    append(index);
}

std::uint8_t UseOrder::recycle() {
    // `next_[0]` is the oldest index and `previous_[0]` the newest, so a fresh ring gives 2 first.
    const std::uint8_t oldest = next_[0];
    touch(oldest);
    return oldest;
}

void UseOrder::append(std::uint8_t index) {
    previous_[index] = previous_[0];
    next_[index] = 0;
    next_[previous_[0]] = index;
    previous_[0] = index;
}

CacheEntry VariableCache::use(std::string_view name, SendType type, std::size_t max_names) {
    const std::size_t mark = name.empty() ? 0 : name.size() * 5 + name[name.size() / 2];
    auto*& found = guesses_[mark % guesses_.size()];
    if (!found || found->first != name) {
        auto place = names_.find(name);
        if (place == names_.end()) {
            if (names_.size() >= max_names) return {};
            place = names_.emplace(name, Name{}).first;
        }
        // The element's address is kept here, and that of its index below, so `names_` must
        // neither move nor erase its elements.
        found = &*place;
    }
    const auto code = static_cast<std::size_t>(type);
    std::uint8_t& index = found->second.index[code];
    if (index != 0) {
        variable_send_llist_.touch(index);
        return {index, false};
    }
    if (!found->second.seen[code]) {
        found->second.seen[code] = true;
        return {};
    }
    index = variable_send_llist_.recycle();
    // The key that loses the index falls back to 0 and gets a new one at its next use.
    if (variable_isend_cache_[index]) *variable_isend_cache_[index] = 0;
    variable_isend_cache_[index] = &index;
    return {index, true};
}

CacheEntry PlayerCache::use(PlayerId player) {
    std::uint8_t& index = guesses_[static_cast<std::uint8_t>(player)];
    if (index == 0 || player_isend_cache_[index] != player) {
        // Slots above `highest_` still hold 0 and would pass for player 0.
        const auto held =
            std::span(player_isend_cache_).first(highest_ + 1).subspan(first_cache_index);
        const auto found = std::ranges::find(held, player);
        if (found == held.end()) {
            index = player_send_llist_.recycle();
            player_isend_cache_[index] = player;
            highest_ = std::max(highest_, index);
            return {index, true};
        }
        index = first_cache_index + (found - held.begin());
    }
    player_send_llist_.touch(index);
    return {index, false};
}

}  // namespace wire
