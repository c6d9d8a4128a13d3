/*
 * Turns the lists that the client holds into rows of two labels and opens the window that shows
 * them. A method of ListWindows collects its rows with make_rows and hands them to
 * ListWindow::show_rows, which writes them as markup in place of the container's children. Names
 * of styles and elements come from the ListKind of the window's type, so all the lists share one
 * path.
 */
#include "windows/list_windows.h"

#include "layout/markup/tags.h"
#include "windows/documents.h"

namespace windows {
namespace {

using client::join;
using Row = ListWindow::Row;

// Both texts are escaped, so that markup characters in a name or description stay text.
std::string row_markup(const ListKind& kind, const Row& row) {
    const auto label = [&](std::string_view part, std::string_view text) {
        std::string styles = join(kind.name, ".item.", part);
        // A state adds a second block after the plain one: kind k, part p and state reached give
        // "k.item.p,k.item.p.reached", and an empty state gives just "k.item.p".
        if (!row.state.empty()) styles += join(",", styles, ".", row.state);
        return join("<label style[", styles, "]>", layout::escape_markup(text), "</label>");
    };
    return join("<multielement style[", kind.name, ".item]>", label(kind.first, row.first),
                label(kind.second, row.second), "</multielement>");
}

// The count must not be negative, since reserve would take it as a huge size and throw. A count of
// 0 gives no rows, and show_rows then opens an empty list.
std::vector<Row> make_rows(int count, auto make_row) {
    std::vector<Row> rows;
    rows.reserve(count);
    for (int n = 0; n < count; ++n) rows.push_back(make_row(n));
    return rows;
}

}  // namespace

void ListWindow::show_rows(const std::vector<Row>& rows, std::optional<std::string_view> title) {
    load();
    const ListKind& kind = list_kind(type());
    const ElementId container = find(join(kind.name, ".container"));
    // The title is written only once the container is found. On either failure the rows stay as
    // they were, and the window is not opened.
    if (container == ElementId::none || (title && !set_text(kind.title_name, *title))) {
        return dialogs_.error(std::string(kind.complaint));
    }
    std::string markup;
    for (const Row& row : rows) markup += row_markup(kind, row);
    engine().wle_replace_children(root(), container, markup);
    show();
}

ListWindows::ListWindows(layout::Engine& engine, client::Client& client)
    : highscore(wt_highscore, engine, client.runtime),
      achievements(wt_achievements, engine, client.runtime),
      statistics(wt_statistics, engine, client.runtime),
      friends(wt_friends, engine, client.runtime),
      engine_(engine),
      client_(client) {}

void ListWindows::orx_show_highscore(client::ListId list) {
    const client::Highscores& scores = client_.highscores;
    highscore.load();
    if (!scores.orx_highscore_list_exists(list)) {
        return client_.runtime.dialogs.error("orx_show_highscore: Highscore list does not exist");
    }
    const auto row = [&](int n) {
        return Row{std::string(scores.orx_highscore_name(list, n)),
                   scores.orx_highscore_score(list, n).to_text()};
    };
    highscore.show_rows(make_rows(scores.orx_highscore_count(list), row),
                        scores.orx_highscore_list_title(list));
}

void ListWindows::orx_show_achievements() {
    const client::Achievements& all = client_.achievements;
    achievements.show_rows(make_rows(all.orx_achievement_count(), [&](int n) {
        const std::string_view name = all.orx_achievement_find(n);
        const bool reached = all.orx_achievement_isreached(name);
        // Row keeps the state as a view, so it must point at text that outlives the rows, as these
        // literals do.
        return Row{std::string(all.orx_achievement_description(name)),
                   constant(reached ? "@txt_reached" : "@txt_not_reached"),
                   reached ? "reached" : "notreached"};
    }));
}

void ListWindows::orx_show_statistics() {
    const client::Statistics& all = client_.statistics;
    statistics.show_rows(make_rows(all.orx_statistic_count(), [&](int n) {
        const std::string_view name = all.orx_statistic_find(n);
        return Row{std::string(all.orx_statistic_description(name)),
                   base::number_to_text(all.orx_statistic_get(name))};
    }));
}

void ListWindows::orx_show_friends() {
    const client::Friends& all = client_.friends;
    friends.show_rows(make_rows(all.orx_friend_count(), [&](int n) {
        const client::UserId user = all.orx_friend_get(n);
        const bool online = all.orx_friend_isonline(user);
        return Row{std::string(all.orx_friend_name(user)),
                   constant(online ? "@txt_online" : "@txt_offline"),
                   online ? "online" : "offline"};
    }));
}

}  // namespace windows
