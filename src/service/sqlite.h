// A thin wrapper of one SQLite connection. Every fault is thrown as a `base::FileError`.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <span>
#include <variant>
#include <vector>

#include "base/text.h"

struct sqlite3;
struct sqlite3_stmt;

namespace service {

using Blob = std::vector<std::uint8_t>;
using Cell = std::variant<std::int64_t, double, std::string, Blob>;

struct Row {
    std::vector<Cell> cells;

    std::int64_t integer(std::size_t column) const { return std::get<std::int64_t>(cells[column]); }
    /// 0 for a cell that is no number.
    double real(std::size_t column) const;
    const std::string& text(std::size_t column) const {
        return std::get<std::string>(cells[column]);
    }
};

class Sqlite {
public:
    /// The file must exist; an empty path gives a database in memory. `patience` is how long to
    /// wait while another program holds the file.
    Sqlite(std::filesystem::path file, std::chrono::milliseconds patience);

    /// Runs one statement, which stays prepared for the next time.
    std::vector<Row> run(const std::string& sql, std::span<const Cell> parameters = {});
    /// Ends the open transaction, if there is one.
    void roll_back() noexcept;

private:
    struct Release {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* prepared(const std::string& sql);
    void check(int result) const;

    std::filesystem::path file_;
    std::unique_ptr<sqlite3, Release> connection_;
    base::TextMap<std::unique_ptr<sqlite3_stmt, Release>> statements_;
};

}  // namespace service
