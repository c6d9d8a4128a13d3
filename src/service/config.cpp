#include "service/config.h"

#include <limits>
#include <set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/file.h"
#include "service/bounds.h"

namespace service {
namespace {

using nlohmann::json;

constexpr std::size_t max_number = std::numeric_limits<std::int32_t>::max();
constexpr std::size_t max_label_size = 1000;

void require(bool holds, std::string_view key, std::string_view expected) {
    if (!holds) throw std::runtime_error(fmt::format("\"{}\" must be {}", key, expected));
}

std::uint32_t whole_number(const json& object, const char* key, std::size_t most = max_number) {
    const json value = object.value(key, json());
    require(value.is_number_unsigned() && value <= most, key,
            fmt::format("a whole number from 0 to {}", most));
    return value;
}

std::string label(const json& object, const char* key) {
    const json value = object.value(key, json());
    require(value.is_string() && value.get<std::string>().size() <= max_label_size, key,
            fmt::format("a text of at most {} bytes", max_label_size));
    return value;
}

HighscoreList read_list(const json& entry) {
    return {whole_number(entry, "id"), label(entry, "title")};
}

Definition read_definition(const json& entry) {
    return {whole_number(entry, "id"), label(entry, "name"), label(entry, "text")};
}

template <class Entry>
std::vector<Entry> entries(const json& document, const char* key, Entry (*read)(const json&)) {
    constexpr std::string_view expected = "a list of objects, each with an id of its own";
    require(document[key].is_array(), key, expected);
    std::vector<Entry> result;
    std::set<std::uint32_t> ids;
    for (const json& entry : document[key]) {
        require(entry.is_object(), key, expected);
        result.push_back(read(entry));
        require(ids.insert(result.back().id).second, key, expected);
    }
    return result;
}

json over_defaults(std::string_view text) {
    json overrides;
    try {
        overrides = json::parse(text);
    } catch (const json::exception& error) {
        throw std::runtime_error(fmt::format("not valid JSON: {}", error.what()));
    }
    if (!overrides.is_object()) throw std::runtime_error("not a JSON object");
    json document = json::parse(base::built_in_settings_json());
    for (const auto& [key, value] : overrides.items()) {
        if (!document.contains(key)) throw std::runtime_error('"' + key + "\" is not a setting");
        document[key] = value;
    }
    return document;
}

}  // namespace

Config parse_config(std::string_view overrides) {
    const json document = over_defaults(overrides);
    require(document["version"].is_number(), "version", "a number");
    require(document["allow_guests"].is_boolean(), "allow_guests", "true or false");
    Config config;
    config.shared = base::parse_settings(document.dump());
    config.version = document["version"];
    config.allow_guests = document["allow_guests"];
    config.accounts_per_address = whole_number(document, "accounts_per_address");
    config.game_storage_limit = whole_number(document, "game_storage_limit", max_storage_limit);
    config.player_storage_limit = whole_number(document, "player_storage_limit", max_storage_limit);
    config.highscore_lists = entries(document, "highscore_lists", read_list);
    config.achievements = entries(document, "achievements", read_definition);
    config.statistics = entries(document, "statistics", read_definition);
    return config;
}

Config load_config(const std::filesystem::path& file) {
    const std::string text = base::read_file(file);
    try {
        return parse_config(text);
    } catch (const std::runtime_error& error) {
        throw base::FileError(file, error.what());
    }
}

}  // namespace service
