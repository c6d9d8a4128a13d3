#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/member.h"
#include "base/pinned.h"

namespace client {

/// Records by key, which also remembers the order in which they came. A record keeps its address.
template <class Key, class Record>
class Roster : base::Pinned {
public:
    int size() const { return static_cast<int>(order_.size()); }
    const std::vector<Record*>& in_order() const { return order_; }

    /// Both are null when there is none.
    Record* find(const auto& key) const {
        const auto found = records_.find(key);
        return found == records_.end() ? nullptr : &found->second;
    }
    Record* at(int place) const { return place >= 0 && place < size() ? order_[place] : nullptr; }

    /// False when the key is taken; the record that has it stays.
    bool add(Key key, Record&& record) {
        const auto [entry, is_new] = records_.try_emplace(std::move(key), std::move(record));
        if (is_new) order_.push_back(&entry->second);
        return is_new;
    }
    bool remove(Key key) {
        std::erase(order_, find(key));
        return records_.erase(key) > 0;
    }
    void clear() {
        order_.clear();
        records_.clear();
    }

private:
    mutable std::map<Key, Record, std::less<>> records_;
    std::vector<Record*> order_;
};

/// A field of a record that may be missing.
template <class Record, class Field>
Field field_or(const Record* record, base::Member<Record, Field> field,
               std::type_identity_t<Field> fallback) {
    return record ? record->*field : fallback;
}

template <class Record>
std::string_view text_field(const Record* record, base::Member<Record, std::string> field) {
    return record ? std::string_view(record->*field) : std::string_view();
}

}  // namespace client
