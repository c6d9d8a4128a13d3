/*
 * Keeps a running total of bytes beside the map, so a budget check needs lookups but no walk over
 * the entries. Each change to the map must adjust that total by the same `cost`.
 */
#include "service/variables.h"

namespace service {
namespace {

std::size_t cost(std::string_view name, base::ValueView value) {
    return name.size() + sizeof(double) + value.text().size();
}

}  // namespace

const base::Value* Variables::find(std::string_view name) const {
    const auto found = values_.find(name);
    return found == values_.end() ? nullptr : &found->second;
}

bool Variables::fits(std::string_view name, base::ValueView value) const {
    const base::Value* old = find(name);
    // The value to be replaced is credited: with 90 of 100 bytes used, swapping a 30-byte entry
    // for a 35-byte one gives 95 and fits.
    const std::size_t after = used_ + cost(name, value) - (old ? cost(name, *old) : 0);
    return after <= budget_ || after <= used_;
}

void Variables::set(std::string_view name, base::ValueView value) {
    used_ += cost(name, value);
    if (const auto found = values_.find(name); found != values_.end()) {
        // The old cost comes off before the assignment replaces the value it is computed from.
        used_ -= cost(name, found->second);
        found->second = base::Value(value);
    } else {
        values_.emplace(name, value);
    }
}

void Variables::remember(std::string_view name, base::ValueView value) {
    if (fits(name, value)) {
        set(name, value);
    } else {
        erase(name);
    }
}

bool Variables::erase(std::string_view name) {
    const auto found = values_.find(name);
    if (found == values_.end()) return false;
    used_ -= cost(name, found->second);
    values_.erase(found);
    return true;
}

}  // namespace service
