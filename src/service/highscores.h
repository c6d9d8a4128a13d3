// The highscore lists, best first, and among equal scores the earlier first. A list that changed is
// stored and sent whole in the next tick.
#pragma once

#include "service/accounts.h"
#include "service/context.h"
#include "service/message.h"

namespace service {

class Highscores {
public:
    Highscores(Context& context, const Accounts& accounts);

    /// Ignoring case.
    bool lists_name(std::string_view name) const;

    void welcome(Player& player) const;
    void on_entry(const Player& player, Message& message);
    void on_guest_entry(Player& player, Message& message);
    void tick();

private:
    struct Entry {
        std::string name;
        double score = 0;
    };

    struct List {
        HighscoreList about;
        std::vector<Entry> entries;
        std::size_t stored_rows = 0;
        bool changed = false;

        void add(std::string_view name, double score);
        void replace(std::string_view name, double score);
        void send_entries(Player& player) const;
    };

    /// Null for an unknown list, or a score that has no place in any.
    List* list_for(std::uint32_t id, double score);
    void store(List& list);

    Context& context_;
    const Accounts& accounts_;
    std::vector<List> lists_;
};

}  // namespace service
