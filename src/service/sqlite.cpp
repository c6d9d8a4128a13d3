/*
 * Runs SQL on one connection and turns results into `Cell` values. `run` takes a statement from
 * the cache or prepares it, binds the parameters, copies out every row and resets the statement
 * for its next use. Result codes pass through `check`, which throws, except in `roll_back` and the
 * deleters.
 */
#include "service/sqlite.h"

#include <limits>

#include <sqlite3.h>

#include "base/file.h"
#include "base/overloaded.h"

namespace service {
namespace {

int bind_cell(sqlite3_stmt* statement, int position, const Cell& cell) {
    return std::visit(
        base::Overloaded{
            [&](std::int64_t number) { return sqlite3_bind_int64(statement, position, number); },
            [&](double number) { return sqlite3_bind_double(statement, position, number); },
            [&](const std::string& text) {
                // SQLite keeps only the pointer, so the cell must outlive the stepping; the
                // caller's parameters do.
                return sqlite3_bind_text64(statement, position, text.data(), text.size(),
                                           SQLITE_STATIC, SQLITE_UTF8);
            },
            [&](const Blob& blob) {
                // An empty vector may have a null `data()`, which SQLite would bind as NULL, and a
                // NOT NULL column would refuse it.
                if (blob.empty()) return sqlite3_bind_zeroblob(statement, position, 0);
                return sqlite3_bind_blob64(statement, position, blob.data(), blob.size(),
                                           SQLITE_STATIC);
            }},
        cell);
}

template <class Container>
Container read_bytes(sqlite3_stmt* statement, int column) {
    const auto* start =
        static_cast<const typename Container::value_type*>(sqlite3_column_blob(statement, column));
    // SQLite gives a null pointer for an empty blob, which becomes an empty container.
    return start ? Container(start, start + sqlite3_column_bytes(statement, column)) : Container();
}

// Goes by the type of the stored value, not of the column, so one column can yield different
// alternatives. `Row::integer` and `Row::text` throw when the alternative is another.
Cell read_cell(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement, column)};
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        case SQLITE_TEXT: return read_bytes<std::string>(statement, column);
        case SQLITE_BLOB: return read_bytes<Blob>(statement, column);
        // SQLite stores a NaN as NULL.
        default: return std::numeric_limits<double>::quiet_NaN();
    }
}

}  // namespace

// An integer cell is converted, so 3 and 3.0 read alike.
double Row::real(std::size_t column) const {
    return std::visit(
        base::Overloaded{[](std::int64_t number) -> double { return number; },
                         [](double number) { return number; }, [](const auto&) { return 0.0; }},
        cells[column]);
}

Sqlite::Sqlite(std::filesystem::path file, std::chrono::milliseconds patience)
    : file_(std::move(file)) {
    // An absolute path cannot be mistaken for one of SQLite's special names.
    const std::string name = file_.empty() ? ":memory:" : absolute(file_).string();
    sqlite3* connection = nullptr;
    // Without the create flag, a missing file is an error and not a new, empty database.
    const int result = sqlite3_open_v2(name.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
    // Owned before the check, because a failed open usually still leaves a handle to close, and
    // `check` takes its message from it.
    connection_.reset(connection);
    check(result);
    check(sqlite3_busy_timeout(connection, static_cast<int>(patience.count())));
}

std::vector<Row> Sqlite::run(const std::string& sql, std::span<const Cell> parameters) {
    sqlite3_stmt* statement = prepared(sql);
    int position = 0;
    for (const Cell& cell : parameters) check(bind_cell(statement, ++position, cell));
    std::vector<Row> rows;
    // The loop stops at the end of the rows and at an error alike; the reset below tells them
    // apart.
    while (sqlite3_step(statement) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row.cells.push_back(read_cell(statement, column));
        }
    }
    // Resetting reports the fault of the last step.
    check(sqlite3_reset(statement));
    return rows;
}

void Sqlite::roll_back() noexcept {
    // The result is ignored, since SQLite reports an error when no transaction is open.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

sqlite3_stmt* Sqlite::prepared(const std::string& sql) {
    // A failed prepare leaves a null entry, so the next call tries again. Statements stay until
    // the connection goes, so values belong in parameters and not in the text.
    auto& statement = statements_[sql];
    if (!statement) {
        sqlite3_stmt* made = nullptr;
        check(sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &made, nullptr));
        statement.reset(made);
    }
    return statement.get();
}

void Sqlite::check(int result) const {
    // The message is that of the connection's latest call, so check each result before making
    // another.
    if (result != SQLITE_OK) throw base::FileError(file_, sqlite3_errmsg(connection_.get()));
}

// SQLite refuses to close while statements remain. `statements_` is declared after `connection_`
// and is therefore destroyed first.
void Sqlite::Release::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Sqlite::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

}  // namespace service
