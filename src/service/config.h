// The operator's settings. config/service.json holds the defaults, and a file given on the command
// line replaces those that it names.
#pragma once

#include <filesystem>
#include <vector>

#include "base/settings.h"

namespace service {

struct HighscoreList {
    std::uint32_t id = 0;
    std::string title;
};

/// An achievement or a statistic.
struct Definition {
    std::uint32_t id = 0;
    /// What the game calls it.
    std::string name;
    std::string text;
};

struct Config {
    base::Settings shared;
    /// A game that reports a lower version is told of an update.
    double version = 0;
    bool allow_guests = false;
    std::size_t accounts_per_address = 0;
    std::size_t game_storage_limit = 0;
    std::size_t player_storage_limit = 0;
    std::vector<HighscoreList> highscore_lists;
    std::vector<Definition> achievements;
    std::vector<Definition> statistics;
};

/// Throws `std::runtime_error`, naming the key at fault.
Config parse_config(std::string_view overrides = "{}");
/// Throws `base::FileError`.
Config load_config(const std::filesystem::path& file);

}  // namespace service
