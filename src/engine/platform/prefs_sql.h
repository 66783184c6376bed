#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/prefs_database.h"

struct sqlite3;
struct sqlite3_stmt;

/// What the store and its salvage share of SQLite: failures as `PrefsDatabase::Error`, and statements.
namespace glimmora::PrefsSql {

/// Throws unless `result` is a success. The message is that of `result` itself, not the connection's last
/// error, which another call may have replaced since.
void Check(sqlite3* connection, int result);
void Execute(sqlite3* connection, const char* sql);
class Statement;
/// Whether that column of the row holds the mark of a long text.
bool IsLongMark(const Statement& row, int column);
/// Whether `sql` would run here, as on a table with rowids.
bool Prepares(sqlite3* connection, const char* sql);
/// What the schema holds by that name, in any case: "table", "view" and so on.
std::optional<std::string> KindOf(sqlite3* connection, std::string_view name);
/// The rows of a key's long value, whose texts follow one another in the order of `place`.
/// Bytes rather than text, since a cut may fall inside a character.
inline constexpr const char* kPartsTable =
    "prefs_parts (key TEXT NOT NULL, place INTEGER NOT NULL, part BLOB NOT NULL, PRIMARY KEY (key, place))";
/// Keyed through an index of its own, so that finding a key never reads the values beside it.
inline constexpr const char* kTable = "(key TEXT PRIMARY KEY NOT NULL, value)";

/// A long text's row in `prefs`, whose value is in `prefs_parts`: an empty blob, which no other value is.
inline constexpr const char* kLongMark = "X''";

/// Bound as bytes.
struct Blob {
    std::string_view bytes;
};

class Statement {
public:
    Statement(sqlite3* connection, const char* sql);
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    /// Whether there is a row to read.
    bool Step();

    template <class... Arguments>
    void Run(const Arguments&... arguments) {
        int index = 0;
        (Check(_connection, Bind(++index, arguments)), ...);
        Step();
        Reset();
    }

    /// Runs the statement again with these arguments, and says whether there is a row to read.
    template <class... Arguments>
    bool Query(const Arguments&... arguments) {
        Reset();
        int index = 0;
        (Check(_connection, Bind(++index, arguments)), ...);
        return Step();
    }

    std::string Text(int column) const;
    std::string_view View(int column) const;
    /// As stored, without a conversion to text.
    std::string_view Bytes(int column) const;
    std::int64_t Integer(int column) const;
    int Type(int column) const;

    /// A number that an int or a float cannot hold exactly is taken as its text, which keeps every digit: a
    /// column of another type may have made it of a text that the game stored.
    Prefs::Value ExactValue(int column) const;
    /// As the preferences hold it: a wider integer is taken as the nearest, and said so with `key`.
    Prefs::Value Value(int column, std::string_view key) const;

private:
    int Bind(int index, int value);
    int Bind(int index, float value);
    int Bind(int index, std::int64_t value);
    int Bind(int index, const std::string& value);
    int Bind(int index, std::string_view value);
    int Bind(int index, Blob value);
    void Reset();

    sqlite3* _connection;
    sqlite3_stmt* _handle = nullptr;
};

}  // namespace glimmora::PrefsSql
