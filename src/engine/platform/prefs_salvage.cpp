#include "engine/platform/prefs_salvage.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>

#include <fmt/core.h>
#include <sqlite3.h>

#include "engine/base/log.h"
#include "engine/platform/prefs_sql.h"
#include "engine/platform/url.h"

namespace glimmora::PrefsSalvage {
namespace {

using Error = PrefsDatabase::Error;
using PrefsSql::Statement;

/// Each column's name, declared type and place in the primary key, as the store makes its tables.
constexpr const char* kColumns = "key:TEXT:1,value::0";
constexpr const char* kPartColumns = "key:TEXT:1,place:INTEGER:2,part:BLOB:0";

/// The first of the problems that an integrity check lists.
std::string FirstProblem(const std::string& report) {
    std::string_view rest = report;
    if (rest.starts_with("***")) rest.remove_prefix(std::min(rest.size(), rest.find('\n') + 1));
    return std::string(rest.substr(0, rest.find('\n')));
}

std::string Columns(sqlite3* connection, const char* table) {
    try {
        Statement columns(connection,
                          fmt::format("SELECT group_concat(name || ':' || type || ':' || pk) FROM "
                                      "pragma_table_xinfo('{}')",
                                      table)
                              .c_str());
        return columns.Step() ? columns.Text(0) : "";
    } catch (const Error&) {
        return "";
    }
}

/// Steps through `sql` to its end or to a row that does not read, and says which. A caller reads a listing
/// that fails again from its other end, for the rows past the damage.
bool List(sqlite3* connection, const std::string& sql, const std::function<void(Statement&)>& take) {
    try {
        Statement rows(connection, sql.c_str());
        while (rows.Step()) take(rows);
        return true;
    } catch (const Error&) {
        return false;
    }
}

/// Keeps `value` for `key`, where a later row of the same key replaces an earlier one, and says so.
void Take(Error& error, std::string key, Prefs::Value value, bool written) {
    const auto [found, added] = error.readable.try_emplace(std::move(key), value);
    if (added) return;
    std::swap(found->second, value);
    error.unreadable.push_back(fmt::format("an earlier value of {}, {}, as the one {} last is kept: {}",
                                           Log::Escape(found->first), ShownValue(value),
                                           written ? "written" : "read", ShownValue(found->second)));
}

std::string KeyProblem(Statement& row, int column) {
    return row.Type(column) == SQLITE_NULL ? "a row without a key"
                                           : "a key that is no text: " + Log::Escape(row.Text(column));
}

/// A value as the store's `Load` takes it, in a table of our shape; in another, a number that the column's
/// type may have made of the game's text keeps every digit.
Prefs::Value ValueOf(const Statement& row, int column, const std::string& key, bool ours) {
    return ours ? row.Value(column, key) : row.ExactValue(column);
}

using Longs = std::set<std::string, std::less<>>;

/// Keeps the value of a row, or notes that its value is a long text, which its row only marks.
void TakeRow(Error& error, Longs& longs, const Statement& row, int column, std::string key, bool ours,
             bool written) {
    if (PrefsSql::IsLongMark(row, column)) {
        longs.insert(std::move(key));
        return;
    }
    Prefs::Value value = ValueOf(row, column, key, ours);
    Take(error, std::move(key), std::move(value), written);
}

/// The rows of `prefs`, each read by its rowid, in the order in which they were written.
bool ReadByRowid(sqlite3* connection, Error& error, Longs& longs, bool ours) {
    // A view, or a table without.
    if (PrefsSql::KindOf(connection, "prefs") != "table" ||
        !PrefsSql::Prepares(connection, "SELECT rowid FROM prefs"))
        return false;
    std::map<std::int64_t, std::optional<std::string>> rows;
    const auto take = [&](Statement& row) {
        rows.emplace(row.Integer(0), row.Type(1) == SQLITE_TEXT ? std::optional(row.Text(1)) : std::nullopt);
    };
    // Through the index of the keys, then the table itself, from both ends: what one misses another reads.
    for (const char* order : {"key", "rowid"}) {
        if (!List(connection, fmt::format("SELECT rowid, key FROM prefs ORDER BY {}", order), take))
            List(connection, fmt::format("SELECT rowid, key FROM prefs ORDER BY {} DESC", order), take);
    }
    Statement select(connection, "SELECT key, value FROM prefs WHERE rowid = ?");
    for (const auto& [rowid, key] : rows) {
        try {
            if (!select.Query(rowid)) continue;
            if (select.Type(0) != SQLITE_TEXT) {
                error.unreadable.push_back(KeyProblem(select, 0));
            } else {
                TakeRow(error, longs, select, 1, select.Text(0), ours, true);
            }
        } catch (const Error& failed) {
            error.unreadable.push_back(
                key ? fmt::format("the value of {}, which does not read: {}", Log::Escape(*key),
                                  failed.what())
                    : fmt::format("the row {}, which does not read: {}", rowid, failed.what()));
        }
    }
    return true;
}

/// A view, or a table keyed by its keys: each key read on its own.
void ReadByKey(sqlite3* connection, Error& error, Longs& longs, bool ours) {
    const bool whole = List(connection, "SELECT key, value FROM prefs", [&](Statement& row) {
        if (row.Type(0) != SQLITE_TEXT) {
            error.unreadable.push_back(KeyProblem(row, 0));
            return;
        }
        TakeRow(error, longs, row, 1, row.Text(0), ours, false);
    });
    if (whole) return;
    std::set<std::string> keys;
    const auto take = [&](Statement& row) {
        if (row.Type(0) == SQLITE_TEXT) keys.insert(row.Text(0));
    };
    if (!List(connection, "SELECT key FROM prefs ORDER BY key", take))
        List(connection, "SELECT key FROM prefs ORDER BY key DESC", take);
    error.readable.clear();
    error.unreadable.clear();
    longs.clear();
    Statement select(connection, "SELECT value FROM prefs WHERE key = ?");
    for (const std::string& key : keys) {
        try {
            for (bool row = select.Query(std::string_view(key)); row; row = select.Step())
                TakeRow(error, longs, select, 0, key, ours, false);
        } catch (const Error& failed) {
            error.unreadable.push_back(
                fmt::format("the value of {}, which does not read: {}", Log::Escape(key), failed.what()));
        }
    }
}

/// The long texts, each whole or not at all: a text missing a part would read as another. Each part is read
/// on its own, by its rowid, or by its key and place in a table without rowids. Adds to `withParts` each key
/// that has parts.
void ReadParts(sqlite3* connection, Error& error, Longs& withParts) {
    if (Columns(connection, "prefs_parts") != kPartColumns) return;
    const bool rowids = PrefsSql::Prepares(connection, "SELECT rowid FROM prefs_parts");
    const char* listed = rowids ? "rowid, key, place" : "0, key, place";
    std::map<std::pair<std::string, std::int64_t>, std::int64_t> places;
    // A key that a listing stopped at, or went past unseen, may lack parts.
    std::optional<std::string> forwardStop;
    std::optional<std::string> backwardStop;
    const auto listing = [&](std::optional<std::string>& stop) {
        return [&](Statement& row) {
            if (row.Type(1) != SQLITE_TEXT) return;
            stop = row.Text(1);
            places.emplace(std::pair(*stop, row.Integer(2)), row.Integer(0));
        };
    };
    const bool forward =
        List(connection, fmt::format("SELECT {} FROM prefs_parts ORDER BY key, place", listed),
             listing(forwardStop));
    const bool backward =
        forward ||
        List(connection, fmt::format("SELECT {} FROM prefs_parts ORDER BY key DESC, place DESC", listed),
             listing(backwardStop));
    const auto complete = [&](const std::string& key) {
        return forward || backward || (forwardStop && key < *forwardStop) ||
               (backwardStop && key > *backwardStop);
    };
    Statement select(connection, rowids ? "SELECT part FROM prefs_parts WHERE rowid = ?"
                                        : "SELECT part FROM prefs_parts WHERE key = ? AND place = ?");
    std::optional<std::string> key;
    std::string text;
    bool readable = true;
    const auto finish = [&] {
        if (!key) return;
        if (readable && complete(*key)) {
            error.readable.insert_or_assign(*key, std::move(text));
        } else {
            if (readable)
                error.unreadable.push_back(
                    fmt::format("the value of {}, of which a part does not read", Log::Escape(*key)));
            error.readable.erase(*key);
        }
        text.clear();
        readable = true;
    };
    for (const auto& [at, rowid] : places) {
        if (at.first != key) {
            finish();
            key = at.first;
            withParts.insert(at.first);
        }
        if (!readable) continue;
        try {
            const bool found =
                rowids ? select.Query(rowid) : select.Query(std::string_view(at.first), at.second);
            if (found) text += select.Bytes(0);
        } catch (const Error& failed) {
            readable = false;
            error.unreadable.push_back(fmt::format("the value of {}, of which a part does not read: {}",
                                                   Log::Escape(*key), failed.what()));
        }
    }
    finish();
}

void CheckIntegrity(sqlite3* connection) {
    std::string problem;
    try {
        Statement check(connection, "PRAGMA quick_check(1)");
        problem = check.Step() ? check.Text(0) : "it gave no answer";
    } catch (const Error& failed) {
        if (!failed.damaged) throw;
        problem = failed.what();
    }
    if (problem == "ok") return;
    Error error("it failed its integrity check: " + FirstProblem(problem), true);
    ReadWhatCanBe(connection, error);
    throw error;
}

/// Saving into a table of another shape fails, or is lost at the next start. Older versions of SQLite know
/// the schema only as `sqlite_master`.
void CheckShape(sqlite3* connection) {
    // A trigger, say, could change rows behind the saving's back: nothing but the tables and their own keys.
    Statement others(
        connection,
        "SELECT count(*) FROM sqlite_master WHERE NOT (type = 'table' AND name IN ('prefs', "
        "'prefs_parts') COLLATE NOCASE OR type = 'index' AND tbl_name IN ('prefs', 'prefs_parts') "
        "COLLATE NOCASE AND sql IS NULL)");
    const bool alone = others.Step() && others.Text(0) == "0";
    const std::optional<std::string> prefs = PrefsSql::KindOf(connection, "prefs");
    const std::optional<std::string> parts = PrefsSql::KindOf(connection, "prefs_parts");
    if (!prefs && !parts && alone) return;  // It is made afresh.
    // Replacing the row of one key must not remove those of others.
    const auto keyedOnly = [&](const char* table) {
        Statement otherKeys(connection,
                            fmt::format("SELECT count(*) FROM pragma_index_list('{}') WHERE \"unique\" "
                                        "AND origin != 'pk'",
                                        table)
                                .c_str());
        return otherKeys.Step() && otherKeys.Text(0) == "0";
    };
    // Parts are found and changed by their rowids.
    const bool partsOurs = !parts || (Columns(connection, "prefs_parts") == kPartColumns &&
                                      PrefsSql::Prepares(connection, "SELECT rowid FROM prefs_parts"));
    const bool same = alone && prefs == "table" && Columns(connection, "prefs") == kColumns &&
                      keyedOnly("prefs") && partsOurs &&
                      (!parts || (parts == "table" && keyedOnly("prefs_parts")));
    if (same) return;
    Error error(prefs && partsOurs ? "its prefs table has another shape" : "its tables have another shape",
                true);
    ReadWhatCanBe(connection, error);
    throw error;
}

/// The rows of a store opened as it stands on the disk, whole and of our shape, or throws.
PrefsDatabase::Values ReadAlone(const std::filesystem::path& file) {
    const std::string address = "file:" + Url::Escape(file.string()) + "?mode=ro&immutable=1";
    sqlite3* opened = nullptr;
    const int result =
        sqlite3_open_v2(address.c_str(), &opened, SQLITE_OPEN_URI | SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection(opened, sqlite3_close);
    PrefsSql::Check(opened, result);
    CheckIntegrity(opened);
    CheckShape(opened);
    Error rows("", false);
    ReadWhatCanBe(opened, rows);
    return std::move(rows.readable);
}

/// SQLite's legal page sizes, as a header writes them: 65536 as 1.
constexpr std::array<unsigned, 8> kPageSizes = {4096, 65536, 1024, 2048, 8192, 16384, 32768, 512};

/// A header whose page size is wrong hides every row. Tried with each legal size on a copy, the one under
/// which the store reads whole, or reads the most, tells the rows.
void TryPageSizes(const std::filesystem::path& file, Error& error) {
    std::array<char, 18> header{};
    if (std::ifstream input(file, std::ios::binary);
        !input.read(header.data(), header.size()) ||
        std::string_view(header.data(), 16) != std::string_view("SQLite format 3\0", 16))
        return;
    const unsigned written =
        static_cast<unsigned char>(header[16]) << 8 | static_cast<unsigned char>(header[17]);
    const std::filesystem::path copy = PrivateCopy(file, {});
    if (copy.empty()) return;
    std::optional<Error> best;
    unsigned bestSize = 0;
    for (const unsigned size : kPageSizes) {
        const unsigned field = size == 65536 ? 1 : size;
        if (field == written) continue;
        {
            std::fstream patch(copy, std::ios::binary | std::ios::in | std::ios::out);
            const std::array<char, 2> bytes = {static_cast<char>(field >> 8),
                                               static_cast<char>(field & 0xFF)};
            if (!patch.seekp(16) || !patch.write(bytes.data(), bytes.size())) break;
        }
        try {
            Error whole("", true);
            whole.readable = ReadAlone(copy);
            best = std::move(whole);
            bestSize = size;
            break;
        } catch (const Error& partly) {
            if (partly.readable.size() > (best ? best->readable.size() : 0)) {
                best = partly;
                bestSize = size;
            }
        }
    }
    RemovePrivateCopy(copy);
    if (!best || best->readable.empty()) return;
    Error named(fmt::format("{}, as its header gives pages of {} bytes where they are of {}", error.what(),
                            written == 1 ? 65536 : written, bestSize),
                true);
    named.readable = std::move(best->readable);
    named.unreadable = std::move(best->unreadable);
    error = std::move(named);
}

}  // namespace

void CheckContent(sqlite3* connection, const std::filesystem::path& file) {
    try {
        CheckIntegrity(connection);
        CheckShape(connection);
    } catch (Error& error) {
        if (!error.damaged) throw;
        // A WAL of another database reads as that database, of another shape or none: without it, the file
        // may still hold the player.
        if (HasJournal(file, "-wal")) {
            try {
                PrefsDatabase::Values alone = ReadAlone(file);
                error = Error("its -wal is not its own, as the store reads well without it", true);
                error.readable = std::move(alone);
            } catch (const Error&) {
                // Then the file is at fault as well, as the first error says.
            }
        }
        if (error.readable.empty()) TryPageSizes(file, error);
        throw;
    }
}

/// A header whose write version is past SQLite's would have every save refused, while the rows read well.
void CheckWritable(sqlite3* connection, const std::filesystem::path& file) {
    constexpr std::size_t kWriteVersion = 18;
    if (sqlite3_db_readonly(connection, "main") != 1) return;
    std::array<char, kWriteVersion + 1> header{};
    std::ifstream input(file, std::ios::binary);
    if (!input.read(header.data(), header.size()) || static_cast<unsigned char>(header[kWriteVersion]) <= 2)
        return;
    Error error(fmt::format("its header says that it cannot be written (write version {})",
                            static_cast<unsigned char>(header[kWriteVersion])),
                true);
    ReadWhatCanBe(connection, error);
    throw error;
}

void ReadWhatCanBe(sqlite3* connection, Error& error) {
    // A file cut short is otherwise refused whole, though its first pages hold rows. Nothing is written
    // through this connection.
    sqlite3_exec(connection, "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr);
    // Each table on its own, so that one that does not read at all costs only itself. The keys whose value
    // is a long text, which their rows only mark, are named where their parts are missing.
    Longs longs;
    try {
        const bool ours = Columns(connection, "prefs") == kColumns;
        if (!ReadByRowid(connection, error, longs, ours)) ReadByKey(connection, error, longs, ours);
    } catch (const Error& failed) {
        error.unreadable.push_back(
            fmt::format("the values of the prefs table, which does not read: {}", failed.what()));
    }
    Longs listed;
    try {
        ReadParts(connection, error, listed);
    } catch (const Error& failed) {
        error.unreadable.push_back(fmt::format("the long values, which do not read: {}", failed.what()));
    }
    // A text whose parts were listed but did not read is named already.
    for (const std::string& key : longs) {
        if (!listed.contains(key)) error.unreadable.push_back(PartsMissing(key));
    }
}

std::string PartsMissing(std::string_view key) {
    return fmt::format("the value of {}, whose parts are missing", Log::Escape(key));
}

bool HasJournal(std::filesystem::path file, std::string_view suffix) {
    std::error_code unknown;
    const auto size = std::filesystem::file_size(file += suffix, unknown);
    return !unknown && size > 0;
}

std::filesystem::path PrivateCopy(const std::filesystem::path& file,
                                  std::initializer_list<const char*> companions) {
    std::error_code failed;
    std::string pattern = (std::filesystem::temp_directory_path(failed) / "glimmora-store-XXXXXX").string();
    if (failed || !mkdtemp(pattern.data())) {
        Log::Warning("The preferences cannot be copied to be read: there is no temporary folder.");
        return {};
    }
    const std::filesystem::path copy = std::filesystem::path(pattern) / file.filename();
    std::filesystem::copy_file(file, copy, failed);
    for (const char* suffix : companions) {
        std::filesystem::path companion = file;
        companion += suffix;
        std::filesystem::path target = copy;
        target += suffix;
        if (!failed && std::filesystem::exists(companion))
            std::filesystem::copy_file(companion, target, failed);
    }
    // The copy is written to, as by applying its journal, whatever the permissions of the store were.
    for (const auto& entry : std::filesystem::directory_iterator(copy.parent_path(), failed)) {
        if (!failed)
            std::filesystem::permissions(
                entry.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                failed);
    }
    if (failed) {
        Log::Warning("The preferences cannot be copied to be read: {}", failed.message());
        RemovePrivateCopy(copy);
        return {};
    }
    return copy;
}

void RemovePrivateCopy(const std::filesystem::path& copy) {
    std::error_code ignored;
    if (!copy.empty()) std::filesystem::remove_all(copy.parent_path(), ignored);
}

}  // namespace glimmora::PrefsSalvage
