// The layout of the data file. Times are seconds since 1970.
#pragma once

#include <array>
#include <string_view>

namespace service {

// Describes one table as pieces of SQL. Column order matters, because rows are read by position:
// `Storage::load` takes the key from cell 1 and the value from cell 2.
struct Table {
    std::string_view name;
    std::string_view columns;
    /// The leading columns that identify a row.
    std::array<std::string_view, 2> key;

    // `{"id"}` leaves the second name empty and gives 1; `{"account", "hash"}` gives 2.
    constexpr std::size_t key_size() const { return key[1].empty() ? 1 : 2; }
};

namespace table {

inline constexpr Table accounts{
    "accounts",
    "id INTEGER, name TEXT NOT NULL, email TEXT NOT NULL, password_hash TEXT NOT NULL, "
    "address TEXT NOT NULL, logins INTEGER NOT NULL",
    {"id"}};
inline constexpr Table administrators{"administrators", "account INTEGER", {"account"}};
// The hash is part of the key, so an account can hold several tokens.
inline constexpr Table tokens{
    "tokens", "account INTEGER, hash TEXT, expires INTEGER NOT NULL", {"account", "hash"}};
inline constexpr Table bans{"bans", "name TEXT, expires INTEGER NOT NULL", {"name"}};
// Both columns form the key, so (3, 7) and (7, 3) are different rows.
inline constexpr Table friend_requests{
    "friend_requests", "account INTEGER, other INTEGER", {"account", "other"}};
/// The game's own storage is that of account 0.
inline constexpr Table storage{
    "storage", "account INTEGER, key TEXT, value ANY", {"account", "key"}};
inline constexpr Table highscores{
    "highscores", "list INTEGER, place INTEGER, name TEXT NOT NULL, score REAL", {"list", "place"}};
inline constexpr Table achievements{
    "achievements", "account INTEGER, id INTEGER", {"account", "id"}};
// `value` may be NULL, which is how SQLite stores a NaN.
inline constexpr Table statistics{
    "statistics", "account INTEGER, id INTEGER, value REAL", {"account", "id"}};
inline constexpr Table blocks{"blocks", "id INTEGER, data BLOB NOT NULL", {"id"}};

// A new table has to be added here too.
inline constexpr std::array all = {&accounts,        &administrators, &tokens,     &bans,
                                   &friend_requests, &storage,        &highscores, &achievements,
                                   &statistics,      &blocks};

}  // namespace table
}  // namespace service
