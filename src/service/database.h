// The data file. Writes wait in memory, the latest for each row, until `commit` stores them all in
// one transaction; reads see them at once. So a disk that fails loses nothing while the service
// runs, and a value that changes every frame costs one write a commit.
#pragma once

#include <map>
#include <optional>

#include "base/pinned.h"
#include "service/sqlite.h"
#include "service/tables.h"

namespace service {

/// Faults of the file are thrown as `base::FileError`.
class Database : base::Pinned {
public:
    enum class Role {
        /// Creates the file if need be, and keeps a second service out of it.
        service,
        /// Works on an existing file, whether or not a service is running on it.
        tool,
    };

    /// An empty path keeps the data in memory.
    Database(const std::filesystem::path& file, Role role);

    /// Adds the row, or replaces the one with its key.
    void put(const Table& table, std::vector<Cell> cells);
    void erase(const Table& table, std::vector<Cell> key);

    /// In key order; with `owner`, only the rows whose first column holds it.
    std::vector<Row> rows(const Table& table, std::optional<std::int64_t> owner = std::nullopt);

    std::size_t unsaved_rows() const;
    /// After a failure everything still waits for the next attempt.
    void commit();

private:
    using Key = std::vector<Cell>;
    /// Nothing stands for a row that was erased.
    using Changes = std::map<Key, std::optional<Row>>;

    /// A file that only its owner can read, held against other services.
    class Claim : base::Pinned {
    public:
        explicit Claim(const std::filesystem::path& file);
        ~Claim();

    private:
        int descriptor_ = -1;
    };

    void create_tables();
    void write(const Table& table, const Changes& changes);

    Claim claim_;
    Sqlite sqlite_;
    std::map<const Table*, Changes> changes_;
};

}  // namespace service
