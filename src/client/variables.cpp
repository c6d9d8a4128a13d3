/*
 * Keeps the latest value of each name, with a list of pointers to the entries that await sending.
 * set() and announce() add to that list through change(), while keep() and set_precision() write
 * to the entry alone.
 */
#include "client/variables.h"

namespace client {
namespace {

/// Nothing is sent while the client is logged out, and the list must not grow for ever then.
constexpr int max_noted_changes = 16;

}  // namespace

MaybeValue Variables::find(std::string_view name) const {
    const auto found = variables_.find(name);
    if (found == variables_.end() || !found->second.value) return std::nullopt;
    return found->second.value->view();
}

bool Variables::set(std::string_view name, base::ValueView value) {
    Entry& named = entry(name);
    const std::optional<base::Value>& held = named.second.value;
    // Read before change() fills the optional that `held` refers to. An entry that only
    // set_precision() has made still counts as new.
    const bool is_new = !held;
    if (is_new || held->view() != value) change(named, value);
    return is_new;
}

void Variables::announce(std::string_view name, base::ValueView value) {
    change(entry(name), value);
}

void Variables::change(Entry& named, base::ValueView value) {
    Variable& variable = named.second;
    variable.value = base::Value(value);
    // Counted per name: 20 changes before a send leave 16 notes, and each of them sends the 20th
    // value.
    if (variable.changes < max_noted_changes) {
        ++variable.changes;
        changed_.push_back(&named);
    }
}

void Variables::keep(std::string_view name, base::ValueView value) {
    entry(name).second.value = base::Value(value);
}

void Variables::set_precision(std::string_view name, double precision) {
    entry(name).second.precision = precision;
}

void Variables::clear() {
    // The list points into the map, so the two are emptied together.
    changed_.clear();
    variables_.clear();
}

Variables::Entry& Variables::entry(std::string_view name) {
    const auto found = variables_.find(name);
    return found == variables_.end() ? *variables_.emplace(name, Variable{}).first : *found;
}

}  // namespace client
