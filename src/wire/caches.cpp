#include "wire/caches.h"

namespace wire {

UseOrder::UseOrder() {
    for (int index = first_cache_index; index < 256; ++index) append(index);
}

void UseOrder::touch(std::uint8_t index) {
    next_[previous_[index]] = next_[index];
    previous_[next_[index]] = previous_[index];
    append(index);
}

std::uint8_t UseOrder::recycle() {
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

std::optional<CacheEntry> VariableCache::use(std::string_view name, SendType type,
                                             std::size_t max_names) {
    auto found = names_.find(name);
    if (found == names_.end()) {
        if (names_.size() >= max_names) return std::nullopt;
        found = names_.emplace(name, Name{}).first;
    }
    const auto code = static_cast<std::size_t>(type);
    std::uint8_t& index = found->second.index[code];
    if (index != 0) {
        order_.touch(index);
        return CacheEntry{index, false};
    }
    if (!found->second.seen[code]) {
        found->second.seen[code] = true;
        return std::nullopt;
    }
    index = order_.recycle();
    if (holders_[index]) *holders_[index] = 0;
    holders_[index] = &index;
    return CacheEntry{index, true};
}

CacheEntry PlayerCache::use(PlayerId player) {
    if (const auto found = indexes_.find(player); found != indexes_.end()) {
        order_.touch(found->second);
        return {found->second, false};
    }
    const std::uint8_t index = order_.recycle();
    if (holders_[index]) indexes_.erase(*holders_[index]);
    holders_[index] = player;
    indexes_.emplace(player, index);
    return {index, true};
}

}  // namespace wire
