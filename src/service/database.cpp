#include "service/database.h"

#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "base/file.h"

namespace service {
namespace {

using namespace std::chrono_literals;

/// "Tarn".
constexpr std::int64_t application_id = 0x5461726e;
constexpr std::int64_t layout_version = 1;

std::string key_columns(const Table& table) {
    return fmt::to_string(fmt::join(std::span(table.key).first(table.key_size()), ", "));
}

std::string placeholders(std::size_t count) {
    return fmt::to_string(fmt::join(std::string(count, '?'), ", "));
}

std::vector<Cell> key_of(const Table& table, const Row& row) {
    const auto key = std::span(row.cells).first(table.key_size());
    return {key.begin(), key.end()};
}

}  // namespace

Database::Claim::Claim(const std::filesystem::path& file) {
    if (file.empty()) return;
    // Opening the file reports a folder that could not be made.
    std::error_code ignored;
    create_directories(file.parent_path(), ignored);
    descriptor_ = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor_ < 0) throw base::FileError(file, std::strerror(errno));
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        close(descriptor_);
        throw base::FileError(file, "another service is using it");
    }
}

Database::Claim::~Claim() {
    if (descriptor_ >= 0) close(descriptor_);
}

Database::Database(const std::filesystem::path& file, Role role)
    : claim_(role == Role::service ? file : ""),
      // While the service waits for the file, so does every player.
      sqlite_(file, role == Role::service ? 50ms : 5000ms) {
    const auto number = [&](const std::string& sql) { return sqlite_.run(sql).at(0).integer(0); };
    if (role == Role::service && number("SELECT count(*) FROM sqlite_schema") == 0) create_tables();
    if (number("PRAGMA application_id") != application_id) {
        throw base::FileError(file, "not a Tarnwick data file");
    }
    if (number("PRAGMA user_version") != layout_version) {
        throw base::FileError(file, "written by another version of the service");
    }
    if (sqlite_.run("PRAGMA quick_check").at(0).text(0) != "ok") {
        throw base::FileError(file, "the file is damaged");
    }
    sqlite_.run("PRAGMA synchronous = FULL");
}

void Database::create_tables() {
    sqlite_.run("PRAGMA journal_mode = WAL");
    sqlite_.run("BEGIN IMMEDIATE");
    for (const Table* table : table::all) {
        sqlite_.run(fmt::format("CREATE TABLE {} ({}, PRIMARY KEY ({})) STRICT, WITHOUT ROWID",
                                table->name, table->columns, key_columns(*table)));
    }
    sqlite_.run(fmt::format("PRAGMA application_id = {}", application_id));
    sqlite_.run(fmt::format("PRAGMA user_version = {}", layout_version));
    sqlite_.run("COMMIT");
}

void Database::put(const Table& table, std::vector<Cell> cells) {
    Row row{std::move(cells)};
    Key key = key_of(table, row);
    changes_[&table][std::move(key)] = std::move(row);
}

void Database::erase(const Table& table, std::vector<Cell> key) {
    changes_[&table][std::move(key)].reset();
}

std::vector<Row> Database::rows(const Table& table, std::optional<std::int64_t> owner) {
    std::string sql = fmt::format("SELECT * FROM {}", table.name);
    Key prefix;
    if (owner) {
        sql += fmt::format(" WHERE {} = ?", table.key[0]);
        prefix.emplace_back(*owner);
    }
    Changes merged;
    for (Row& row : sqlite_.run(sql, prefix)) {
        Key key = key_of(table, row);
        merged[std::move(key)] = std::move(row);
    }
    for (const auto& [key, row] : changes_[&table]) {
        if (!owner || key[0] == prefix[0]) merged[key] = row;
    }
    std::vector<Row> result;
    for (auto& [key, row] : merged) {
        if (row) result.push_back(std::move(*row));
    }
    return result;
}

std::size_t Database::unsaved_rows() const {
    std::size_t count = 0;
    for (const auto& [table, changes] : changes_) count += changes.size();
    return count;
}

void Database::commit() {
    if (unsaved_rows() == 0) return;
    try {
        sqlite_.run("BEGIN IMMEDIATE");
        for (const auto& [table, changes] : changes_) write(*table, changes);
        sqlite_.run("COMMIT");
    } catch (const base::FileError&) {
        sqlite_.roll_back();
        throw;
    }
    changes_.clear();
}

void Database::write(const Table& table, const Changes& changes) {
    for (const auto& [key, row] : changes) {
        if (row) {
            sqlite_.run(fmt::format("REPLACE INTO {} VALUES ({})", table.name,
                                    placeholders(row->cells.size())),
                        row->cells);
        } else {
            sqlite_.run(fmt::format("DELETE FROM {} WHERE ({}) = ({})", table.name,
                                    key_columns(table), placeholders(key.size())),
                        key);
        }
    }
}

}  // namespace service
