/*
 * Answers score queries from a local copy of the lists, which only messages from the service fill
 * and clear. Submitting sends a message and leaves that copy alone. The result of a guest's
 * submission comes back as an action, which runs the stored callback.
 */
#include "client/highscores.h"

namespace client {

Highscores::Highscores(Core& core, const Self& self) : core_(core), self_(self) {
    Connection& connection = core.connection;
    const Diagnostics& diagnostics = core.diagnostics;
    connection.on(wire::MSG_HIGHSCORE_LIST,
                  [this, &diagnostics](ListId id, std::string_view title) {
                      diagnostics.trace("Creating highscorelist ", id);
                      if (highscore_.add(id, {id, std::string(title)})) {
                          diagnostics.note("Success.");
                      }
                  });
    connection.on(wire::MSG_HIGHSCORE_ENTRY,
                  [this, &diagnostics](ListId id, std::string_view name, double score) {
                      diagnostics.trace("Highscorelist ", id, ": ", name, " => ", score);
                      // An entry for a list that was not announced is dropped, so the list message
                      // has to come before its entries.
                      if (List* list = highscore_.find(id)) {
                          list->entries.push_back({std::string(name), score});
                          diagnostics.trace("Success.");
                      }
                  });
    connection.on(wire::MSG_HIGHSCORE_CLEAR, [this, &diagnostics](ListId id) {
        diagnostics.trace("Clearing highscorelist ", id);
        if (List* list = highscore_.find(id)) {
            // The list itself stays, with its id and title, ready for the entries to be sent
            // again.
            list->entries.clear();
            diagnostics.trace("Success.");
        }
    });
    connection.on(wire::MSG_HIGHSCORE_GUEST, [this](std::uint8_t result) {
        // The result travels in the action's `from`, which is where the handler below looks for
        // it.
        core_.actions.XAction(ACTION_GUEST_HIGHSCORE_RESULT, result);
    });
    core.actions.on(ACTION_GUEST_HIGHSCORE_RESULT, [this](const Action& action) {
        core_.scripts.run<script::Result>(callback_guest_highscore_, action.from);
    });
}

void Highscores::submit(ListId list, double score, Mode mode) {
    if (require_list(list)) core_.connection.send(wire::MSG_HIGHSCORE_ENTRY, list, score, mode);
}

void Highscores::orx_highscore_add_guest(ListId list, std::string_view name, double score,
                                         ValueView callback) {
    if (!core_.diagnostics.expect(
            callback.is_real(),
            "orx_highscore_add_guest: Expected the callback to be a real, but found a string.")) {
        return;
    }
    // The callback is replaced even if the list turns out to be unknown and nothing is sent. One
    // slot serves all guest submissions, so the latest callback gets the next result.
    callback_guest_highscore_ = base::nearest(callback.real());
    if (require_list(list)) {
        core_.connection.send(wire::MSG_HIGHSCORE_GUEST, list, name, score, Mode::add);
    }
}

bool Highscores::require_list(ListId list) const {
    const bool exists = orx_highscore_list_exists(list);
    // Goes straight to the dialogs, so the box appears even when the game has hidden errors.
    if (!exists) core_.runtime.dialogs.error("Highscore list does not exist.");
    return exists;
}

ListId Highscores::orx_highscore_list_id(int n) const {
    return field_or(highscore_.at(n), &List::id, 0);
}

std::string_view Highscores::orx_highscore_list_title(ListId list) const {
    return text_field(highscore_.find(list), &List::list_title);
}

int Highscores::orx_highscore_count(ListId list) const {
    return static_cast<int>(entries(list).size());
}

std::string_view Highscores::orx_highscore_name(ListId list, int n) const {
    return text_field(entry(list, n), &Entry::name);
}

ValueView Highscores::orx_highscore_score(ListId list, int n) const {
    const Entry* found = entry(list, n);
    // A missing entry gives a text, so a caller can tell it from a real score of 0.
    return found ? ValueView(found->score) : "";
}

int Highscores::orx_highscore_find_pos(ListId list, std::string_view name) const {
    if (!orx_highscore_list_exists(list)) return 0;
    const std::span<const Entry> all = entries(list);
    // The match is exact, case included. With entries Ann and Bob, "Bob" gives 1 and "bob" gives
    // -1.
    const auto found = std::ranges::find(all, name, &Entry::name);
    return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

// Unlike the search by name, this ignores case. The first match in list order counts, and 0 can
// mean either a score of 0 or no entry.
double Highscores::orx_highscore_self_score(ListId list) const {
    for (const Entry& each : entries(list)) {
        if (base::equal_ignoring_case(each.name, self_.orx_self_name())) return each.score;
    }
    return 0;
}

// The span looks into the stored vector, so it must not be held while messages may add or clear
// entries.
std::span<const Highscores::Entry> Highscores::entries(ListId list) const {
    const List* found = highscore_.find(list);
    return found ? found->entries : std::span<const Entry>();
}

const Highscores::Entry* Highscores::entry(ListId list, int n) const {
    // The bounds are checked before indexing: three entries allow 0 to 2. An unknown list counts 0
    // entries, so any `n` gives null.
    return n >= 0 && n < orx_highscore_count(list) ? &entries(list)[n] : nullptr;
}

}  // namespace client
