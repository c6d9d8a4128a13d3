// The highscore, achievements, statistics and friends windows. Each show rebuilds the rows from
// what the client holds at that moment.
#pragma once

#include <string>
#include <vector>

#include "client/client.h"
#include "windows/window.h"

namespace windows {

class ListWindow final : public Window {
public:
    struct Row {
        std::string first;
        std::string second;
        /// The name of a style block within both labels' styles, in a list whose rows have one.
        std::string_view state;
    };

    ListWindow(WindowType type, layout::Engine& engine, platform::Runtime& runtime)
        : Window(type, engine, runtime.log), dialogs_(runtime.dialogs) {}

    /// Without a title, the document's own stays.
    void show_rows(const std::vector<Row>& rows, std::optional<std::string_view> title = {});

private:
    platform::Dialogs& dialogs_;
};

class ListWindows : base::Pinned {
public:
    ListWindows(layout::Engine& engine, client::Client& client);

    ListWindow highscore;
    ListWindow achievements;
    ListWindow statistics;
    ListWindow friends;

    void orx_show_highscore(client::ListId list);
    void orx_show_achievements();
    void orx_show_statistics();
    void orx_show_friends();

private:
    std::string constant(std::string_view name) { return engine_.wle_parse_value(name).to_text(); }

    layout::Engine& engine_;
    client::Client& client_;
};

}  // namespace windows
