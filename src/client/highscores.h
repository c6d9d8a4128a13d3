// The service's highscore lists, with their entries in the order in which it sent them. A submitted
// score shows only once the service sends the list again. What is unknown reads as 0 or "".
#pragma once

#include "client/roster.h"
#include "client/self.h"

namespace client {

using ListId = std::uint32_t;

class Highscores : base::Pinned {
public:
    Highscores(Core& core, const Self& self);

    /// For a list that was never announced, these three show an error box.
    void orx_highscore_add(ListId list, double score) { submit(list, score, Mode::add); }
    void orx_highscore_replace(ListId list, double score) { submit(list, score, Mode::replace); }
    /// The callback is a `script::Result`.
    void orx_highscore_add_guest(ListId list, std::string_view name, double score,
                                 ValueView callback);

    bool orx_highscore_list_exists(ListId list) const { return highscore_.find(list) != nullptr; }
    int orx_highscore_list_count() const { return highscore_.size(); }
    ListId orx_highscore_list_id(int n) const;
    std::string_view orx_highscore_list_title(ListId list) const;

    int orx_highscore_count(ListId list) const;
    std::string_view orx_highscore_name(ListId list, int n) const;
    /// "" for an entry that is not there.
    ValueView orx_highscore_score(ListId list, int n) const;
    /// Of the first entry with exactly that name; -1 for none, but 0 for an unknown list.
    int orx_highscore_find_pos(ListId list, std::string_view name) const;
    double orx_highscore_self_score(ListId list) const;

private:
    enum class Mode : std::uint8_t { add, replace };

    struct Entry {
        std::string name;
        double score = 0;
    };

    struct List {
        ListId id = 0;
        std::string list_title;
        std::vector<Entry> entries;
    };

    std::span<const Entry> entries(ListId list) const;
    const Entry* entry(ListId list, int n) const;
    bool require_list(ListId list) const;
    void submit(ListId list, double score, Mode mode);

    Core& core_;
    const Self& self_;
    Roster<ListId, List> highscore_;
    int callback_guest_highscore_ = no_script;
};

}  // namespace client
