/*
 * Wraps SQLite's C interface so that failures become exceptions and prepared statements free
 * themselves. A `Statement` passes the results of preparing, binding and stepping to `Check`,
 * which throws `PrefsDatabase::Error`. After a step that finds a row, the column readers take
 * values from it; the views they give last only until the next step, reset or conversion of that
 * column.
 */
#include "engine/platform/prefs_sql.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/core.h>
#include <sqlite3.h>

#include "engine/base/log.h"

namespace glimmora::PrefsSql {
namespace {

/// The preferences hold an int: a wider one is taken as the nearest, and said so, rather than wrapped.
int ToInt(std::int64_t stored, std::string_view key) {
    using Limits = std::numeric_limits<int>;
    // Clamped while still 64 bits wide, since a cast first would wrap: 3000000000 becomes
    // 2147483647.
    const int taken = static_cast<int>(std::clamp<std::int64_t>(stored, Limits::min(), Limits::max()));
    if (taken != stored)
        Log::Error("The preference {} holds {}, beyond an integer's range: it is taken as {}.",
                   Log::Escape(key), stored, taken);
    return taken;
}

}  // namespace

void Check(sqlite3* connection, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT, 517, gives 5,
    // which is SQLITE_BUSY and so counts as locked below.
    const int primary = result & 0xFF;
    // Our statements are fixed, so a plain error means that the table is not ours.
    const bool damaged = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR;
    // The connection's own message says more, such as which table is missing, but only while it is still
    // about this failure.
    std::string message = sqlite3_errstr(result);
    if (connection && sqlite3_extended_errcode(connection) == result) {
        const std::string detail = sqlite3_errmsg(connection);
        if (detail != message) message = detail;
    }
    // A damaged schema's text may be quoted in it.
    PrefsDatabase::Error error(Log::EscapeMessage(message), damaged);
    error.code = result;
    error.locked = primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
    throw error;
}

void Execute(sqlite3* connection, const char* sql) {
    Check(connection, sqlite3_exec(connection, sql, nullptr, nullptr, nullptr));
}

bool IsLongMark(const Statement& row, int column) {
    // The type is asked first, because an empty text or a null also gives empty `Bytes`.
    return row.Type(column) == SQLITE_BLOB && row.Bytes(column).empty();
}

bool Prepares(sqlite3* connection, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    const bool prepared = sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr) == SQLITE_OK;
    sqlite3_finalize(statement);
    return prepared;
}

std::optional<std::string> KindOf(sqlite3* connection, std::string_view name) {
    Statement kind(connection, "SELECT type FROM sqlite_master WHERE name = ? COLLATE NOCASE");
    return kind.Query(name) ? std::optional(kind.Text(0)) : std::nullopt;
}

Statement::Statement(sqlite3* connection, const char* sql) : _connection(connection) {
    // When this throws, the destructor does not run, but SQLite leaves the handle null on failure,
    // so nothing leaks.
    Check(_connection, sqlite3_prepare_v2(_connection, sql, -1, &_handle, nullptr));
}

Statement::~Statement() {
    sqlite3_finalize(_handle);
}

bool Statement::Step() {
    const int result = sqlite3_step(_handle);
    Check(_connection, result);
    return result == SQLITE_ROW;
}

// SQLite refuses to bind to a statement that was stepped and not reset since. `Query` therefore
// resets before it binds and leaves its row open to read, while `Run` resets only at its end, so
// it cannot directly follow a `Query` on the same statement.
void Statement::Reset() {
    sqlite3_reset(_handle);
    sqlite3_clear_bindings(_handle);
}

std::string Statement::Text(int column) const {
    return std::string(View(column));
}

std::string_view Statement::View(int column) const {
    // The text is fetched before its length, since fetching may convert the value and change the
    // byte count.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_handle, column));
    return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(_handle, column)))
                : std::string_view();
}

std::string_view Statement::Bytes(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_handle, column));
    return bytes ? std::string_view(bytes, static_cast<std::size_t>(sqlite3_column_bytes(_handle, column)))
                 : std::string_view();
}

std::int64_t Statement::Integer(int column) const {
    return sqlite3_column_int64(_handle, column);
}

int Statement::Type(int column) const {
    return sqlite3_column_type(_handle, column);
}

Prefs::Value Statement::ExactValue(int column) const {
    if (Type(column) == SQLITE_INTEGER) {
        const std::int64_t whole = sqlite3_column_int64(_handle, column);
        // 3000000000 does not fit an int, so it comes back as the text "3000000000".
        return std::in_range<int>(whole) ? Prefs::Value(static_cast<int>(whole)) : std::to_string(whole);
    }
    if (Type(column) == SQLITE_FLOAT) {
        const double real = sqlite3_column_double(_handle, column);
        // The range is tested before the cast, which is undefined for a finite double too large
        // for a float. 0.5 survives the round trip and stays a float; 0.1 does not, and becomes
        // the text "0.1".
        const bool fits = std::isinf(real) || (std::abs(real) <= std::numeric_limits<float>::max() &&
                                               static_cast<float>(real) == real);
        return fits ? Prefs::Value(static_cast<float>(real)) : fmt::format("{}", real);
    }
    // Only texts, blobs and nulls get here, and `Value` uses the key for integers alone, so none
    // is needed.
    return Value(column, {});
}

Prefs::Value Statement::Value(int column, std::string_view key) const {
    switch (Type(column)) {
        case SQLITE_INTEGER: return ToInt(sqlite3_column_int64(_handle, column), key);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(_handle, column));
        case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // SQLite stores it that way.
        default: return Text(column);
    }
}

int Statement::Bind(int index, int value) {
    return sqlite3_bind_int(_handle, index, value);
}

int Statement::Bind(int index, float value) {
    return sqlite3_bind_double(_handle, index, value);
}

int Statement::Bind(int index, std::int64_t value) {
    return sqlite3_bind_int64(_handle, index, value);
}

int Statement::Bind(int index, const std::string& value) {
    return Bind(index, std::string_view(value));
}

int Statement::Bind(int index, std::string_view value) {
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so the caller's text must stay
    // alive and unchanged while rows are still stepped after a `Query`.
    return sqlite3_bind_text64(_handle, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int Statement::Bind(int index, Blob value) {
    return sqlite3_bind_blob64(_handle, index, value.bytes.data(), value.bytes.size(), SQLITE_STATIC);
}

}  // namespace glimmora::PrefsSql
