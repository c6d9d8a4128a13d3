/*
 * Loads the highscore lists at the start and keeps them sorted in memory. Entries from players and
 * guests change only the memory and mark the list; tick then writes each marked list to the
 * database and sends it to the players online. Sorted order is what add relies on, so nothing else
 * may insert.
 */
#include "service/highscores.h"

#include <algorithm>
#include <cmath>

#include "service/names.h"

namespace service {
namespace {

// The predicate holds only a view of the name and must not outlive it.
auto named(std::string_view name) {
    return [name](const auto& entry) { return base::equal_ignoring_case(entry.name, name); };
}

}  // namespace

Highscores::Highscores(Context& context, const Accounts& accounts)
    : context_(context), accounts_(accounts) {
    for (const HighscoreList& about : context.config.highscore_lists) {
        List list{about};
        for (const Row& row : context.database.rows(table::highscores, about.id)) {
            list.entries.push_back({row.text(2), row.real(3)});
            // Rows are taken in the order they arrive, so the last one sets the count: a last
            // place of 4 means 5 stored rows.
            list.stored_rows = std::min<std::size_t>(row.integer(1) + 1, max_highscore_rows);
        }
        lists_.push_back(std::move(list));
    }
}

bool Highscores::lists_name(std::string_view name) const {
    return std::ranges::any_of(
        lists_, [&](const List& list) { return std::ranges::any_of(list.entries, named(name)); });
}

void Highscores::welcome(Player& player) const {
    for (const List& list : lists_) {
        player.send(wire::MSG_HIGHSCORE_LIST, list.about.id, list.about.title);
        list.send_entries(player);
    }
}

void Highscores::on_entry(const Player& player, Message& message) {
    const std::uint32_t id = message.u32();
    const double score = message.f64();
    const bool replace = message.u8() != 0;
    List* list = list_for(id, score);
    if (!message.ok() || !list) return;
    if (replace) {
        list->replace(player.name, score);
    } else {
        list->add(player.name, score);
    }
}

void Highscores::on_guest_entry(Player& player, Message& message) {
    const std::uint32_t id = message.u32();
    const std::string_view name = message.Xandor_readstring();
    const double score = message.f64();
    message.u8();  // Always 0.
    if (!message.ok()) return;
    List* list = list_for(id, score);
    // True means the entry was admissible, not that it won a place: a score too low for a full
    // list is still answered with true.
    const bool taken = list && is_valid_name(name) && !accounts_.find(name);
    if (taken) list->add(name, score);
    player.send(wire::MSG_HIGHSCORE_GUEST, taken);
}

void Highscores::tick() {
    for (List& list : lists_) {
        // Reads and clears the mark in one step, so several changes between two ticks cost one
        // write and one round of messages.
        if (!std::exchange(list.changed, false)) continue;
        store(list);
        for (Player* player : context_.players) list.send_entries(*player);
    }
}

Highscores::List* Highscores::list_for(std::uint32_t id, double score) {
    const auto found =
        std::ranges::find(lists_, id, [](const List& list) { return list.about.id; });
    // A NaN compares false with everything and would break the order that the search in add needs.
    return found != lists_.end() && std::isfinite(score) ? &*found : nullptr;
}

void Highscores::store(List& list) {
    const std::int64_t id = list.about.id;
    std::int64_t place = 0;
    for (const Entry& entry : list.entries) {
        context_.database.put(table::highscores, {id, place++, entry.name, entry.score});
    }
    // A list can shrink, as when replace merges several rows of one name. With 5 rows stored and 3
    // entries left, places 0 to 2 are overwritten and 3 and 4 erased.
    for (; std::cmp_less(place, list.stored_rows); ++place) {
        context_.database.erase(table::highscores, {id, place});
    }
    list.stored_rows = list.entries.size();
}

void Highscores::List::add(std::string_view name, double score) {
    // Finds the first lower score: adding 70 to 90, 70, 70, 50 gives index 3, behind its equals.
    const auto place = std::ranges::upper_bound(entries, score, std::greater(), &Entry::score);
    if (std::cmp_greater_equal(place - entries.begin(), max_highscore_rows)) return;
    entries.insert(place, {std::string(name), score});
    if (entries.size() > max_highscore_rows) entries.pop_back();
    changed = true;
}

void Highscores::List::replace(std::string_view name, double score) {
    // Several rows of the name are merged into one even if the score is the same. Only a single
    // row with that very score leaves the list unmarked.
    const auto rows = std::ranges::count_if(entries, named(name));
    if (rows == 1 && std::ranges::find_if(entries, named(name))->score == score) return;
    // Removing first frees a row, so a name that was listed keeps a place even with a lower score.
    if (std::erase_if(entries, named(name)) > 0) changed = true;
    add(name, score);
}

void Highscores::List::send_entries(Player& player) const {
    player.send(wire::MSG_HIGHSCORE_CLEAR, about.id);
    for (const Entry& entry : entries) {
        player.send(wire::MSG_HIGHSCORE_ENTRY, about.id, entry.name, entry.score);
    }
}

}  // namespace service
