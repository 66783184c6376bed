#include "engine/platform/prefs_database.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <fstream>
#include <limits>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/platform/url.h"

namespace glimmora {
namespace {

/// The files that SQLite may open beside the store: the rollback journal, the WAL and its index.
constexpr std::array<std::string_view, 3> kCompanions = {"-journal", "-wal", "-shm"};
/// Long enough for another program's write or backup to end, short enough for a start.
constexpr int kLockWaitMilliseconds = 3000;
/// SQLite's largest page.
constexpr int kPageBytes = 65536;
/// Keyed through an index of its own, so that finding a key never reads the values beside it.
constexpr const char* kTable = "(key TEXT PRIMARY KEY NOT NULL, value)";

std::filesystem::path CompanionOf(std::filesystem::path file, std::string_view suffix) {
    return file += suffix;
}

std::filesystem::path JournalOf(const std::filesystem::path& file) {
    return CompanionOf(file, "-wal");
}

const char* ModeQuery(const std::filesystem::path& file, PrefsDatabase::Access access) {
    if (access == PrefsDatabase::Access::ReadWrite) return "";
    // A reader would try to make the missing journal unless it is told that nothing can change.
    std::error_code ignored;
    return std::filesystem::exists(JournalOf(file), ignored) ? "?mode=ro&vfs=unix-none"
                                                             : "?mode=ro&immutable=1";
}

/// SQLite would wait for ever on a pipe, and cannot use a folder.
void CheckIsFile(const std::filesystem::path& file, const std::string& subject) {
    if (const char* kind = Files::NotAFile(file)) {
        throw PrefsDatabase::Error(subject + " is " + kind + ", not a file", true);
    }
}

/// Something that is no file, in place of a journal or its index, holds no part of the store: moved out of
/// the way, it leaves the store to open as it is. A reader, which may not rename, refuses it instead.
void ClearCompanions(const std::filesystem::path& file, PrefsDatabase::Access access) {
    for (const std::string_view suffix : kCompanions) {
        const std::filesystem::path companion = CompanionOf(file, suffix);
        const char* kind = Files::NotAFile(companion);
        if (!kind) continue;
        const std::string name = companion.filename().string();
        if (access == PrefsDatabase::Access::ReadOnly) CheckIsFile(companion, "its " + name);
        try {
            const std::filesystem::path aside = Files::SetAside(companion);
            Log::Error(
                "The preferences' {} is {}, not a file. It is kept as {}, and the preferences are read "
                "without it.",
                name, kind, aside.string());
        } catch (const std::system_error& error) {
            throw PrefsDatabase::Error(fmt::format("its {} is {}, not a file: {}", name, kind, error.what()),
                                       false);
        }
    }
}

void Check(sqlite3* connection, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    // Our statements are fixed, so a plain error means that the table is not ours.
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    PrefsDatabase::Error error(sqlite3_errmsg(connection), damaged);
    error.locked = (result & 0xFF) == SQLITE_BUSY || (result & 0xFF) == SQLITE_LOCKED;
    throw error;
}

/// The preferences hold an int: a wider one is taken as the nearest, and said so, rather than wrapped.
int ToInt(std::int64_t stored, std::string_view key) {
    using Limits = std::numeric_limits<int>;
    const int taken = static_cast<int>(std::clamp<std::int64_t>(stored, Limits::min(), Limits::max()));
    if (taken != stored)
        Log::Error("The preference {} holds {}, beyond an integer's range: it is taken as {}.", key, stored,
                   taken);
    return taken;
}

/// The first of the problems that an integrity check lists.
std::string FirstProblem(const std::string& report) {
    std::string_view rest = report;
    if (rest.starts_with("***")) rest.remove_prefix(std::min(rest.size(), rest.find('\n') + 1));
    return std::string(rest.substr(0, rest.find('\n')));
}

}  // namespace

std::string ShownValue(const Prefs::Value& value) {
    constexpr std::size_t kShownBytes = 40;
    const std::string text = std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
    return text.size() > kShownBytes ? fmt::format("{:.{}}...", text, kShownBytes) : text;
}

class PrefsDatabase::Statement {
public:
    Statement(sqlite3* connection, const char* sql) : _connection(connection) {
        Check(_connection, sqlite3_prepare_v2(_connection, sql, -1, &_handle, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(_handle); }

    /// Whether there is a row to read.
    bool Step() {
        const int result = sqlite3_step(_handle);
        Check(_connection, result);
        return result == SQLITE_ROW;
    }

    template <class... Arguments>
    void Run(const Arguments&... arguments) {
        int index = 0;
        (Check(_connection, Bind(++index, arguments)), ...);
        Step();
        sqlite3_reset(_handle);
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_handle, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_handle, column))) : "";
    }

    int Type(int column) const { return sqlite3_column_type(_handle, column); }

    /// As `Value`, but a number that an int or a float cannot hold exactly is taken as its text, which keeps
    /// every digit: a column of another type may have made it of a text that the game stored.
    Prefs::Value ExactValue(int column) const {
        if (Type(column) == SQLITE_INTEGER) {
            const std::int64_t whole = sqlite3_column_int64(_handle, column);
            return std::in_range<int>(whole) ? Prefs::Value(static_cast<int>(whole)) : std::to_string(whole);
        }
        if (Type(column) == SQLITE_FLOAT) {
            const double real = sqlite3_column_double(_handle, column);
            const bool fits = std::isinf(real) || (std::abs(real) <= std::numeric_limits<float>::max() &&
                                                   static_cast<float>(real) == real);
            return fits ? Prefs::Value(static_cast<float>(real)) : fmt::format("{}", real);
        }
        return Value(column, {});
    }

    /// `key` names the value in a report.
    Prefs::Value Value(int column, std::string_view key) const {
        switch (Type(column)) {
            case SQLITE_INTEGER: return ToInt(sqlite3_column_int64(_handle, column), key);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(_handle, column));
            case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // SQLite stores it that way.
            default: return Text(column);
        }
    }

private:
    int Bind(int index, int value) { return sqlite3_bind_int(_handle, index, value); }
    int Bind(int index, float value) { return sqlite3_bind_double(_handle, index, value); }
    int Bind(int index, const std::string& value) {
        return sqlite3_bind_text64(_handle, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    sqlite3* _connection;
    sqlite3_stmt* _handle = nullptr;
};

/// Copies the journal into the store on a thread of its own once the commits have made it long, as SQLite
/// would otherwise do within the commit that crosses the mark: with its two syncs, it would stall whichever
/// frame that is, however little the frame saved. SQLite serialises the calls on the one connection, and
/// refuses a checkpoint while a transaction is open, so one that fails waits for the next commit. A kill at
/// any moment of it leaves the store whole, with every commit. The thread lives only while it copies, so that
/// a process forked from this one has none to wait for.
class PrefsDatabase::Checkpoints {
public:
    explicit Checkpoints(sqlite3* connection) : _connection(connection), _owner(getpid()) {
        sqlite3_wal_hook(_connection, &Checkpoints::AfterCommit, this);
    }
    Checkpoints(const Checkpoints&) = delete;
    Checkpoints& operator=(const Checkpoints&) = delete;

    ~Checkpoints() {
        {
            std::unique_lock lock(_mutex);
            if (getpid() == _owner) _idle.wait(lock, [&] { return !_running; });
        }
        // Not under the lock, which a commit takes inside SQLite's own: no copy runs now to commit again.
        sqlite3_wal_hook(_connection, nullptr, nullptr);
    }

    /// Whether SQLite lets two threads share the connection.
    static bool CanRun() { return sqlite3_threadsafe() != 0; }

private:
    /// SQLite's own mark for a checkpoint. With pages of 64 KB the journal runs to 64 MB before a copy: a
    /// lower mark would copy so often that the commits of quick play meet a copy under way, and wait for it.
    static constexpr int kPages = 1000;

    static int AfterCommit(void* self, sqlite3* /*connection*/, const char* /*schema*/, int pages) {
        if (pages >= kPages) static_cast<Checkpoints*>(self)->Start();
        return SQLITE_OK;
    }

    void Start() {
        const std::lock_guard lock(_mutex);
        if (std::exchange(_running, true)) return;
        try {
            std::thread([this] { Run(); }).detach();
        } catch (const std::system_error& error) {
            _running = false;
            Log::Warning("The preferences' journal is not copied for now: {}", error.what());
        }
    }

    void Run() {
        // What is not copied now stays in the journal, and the next commit starts another.
        int pages = 0;
        int copied = 0;
        const int result =
            sqlite3_wal_checkpoint_v2(_connection, nullptr, SQLITE_CHECKPOINT_PASSIVE, &pages, &copied);
        // The first commit to a journal copied whole starts it again, and syncs its header: a commit of a
        // value that is there already does that here.
        if (result == SQLITE_OK && pages > 0 && copied == pages) RestartJournal();
        const std::lock_guard lock(_mutex);
        _running = false;
        _idle.notify_all();
    }

    void RestartJournal() {
        sqlite3_stmt* read = nullptr;
        if (sqlite3_prepare_v2(_connection, "PRAGMA user_version", -1, &read, nullptr) != SQLITE_OK) return;
        const bool found = sqlite3_step(read) == SQLITE_ROW;
        const std::string again = fmt::format("PRAGMA user_version = {}", sqlite3_column_int(read, 0));
        sqlite3_finalize(read);
        if (found) sqlite3_exec(_connection, again.c_str(), nullptr, nullptr, nullptr);
    }

    sqlite3* _connection;
    const pid_t _owner;
    std::mutex _mutex;
    std::condition_variable _idle;
    bool _running = false;
};

PrefsDatabase::PrefsDatabase(const std::filesystem::path& file, Access access, bool waitForLock)
    : _connection(nullptr, sqlite3_close) {
    CheckIsFile(file, "it");
    ClearCompanions(file, access);
    const std::string address = "file:" + Url::Escape(file.string()) + ModeQuery(file, access);
    const int flags = SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(address.c_str(), &connection, flags, nullptr);
    _connection.reset(connection);
    Check(connection, result);

    // Closing a damaged database must not fold its journal into it and then delete the journal.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Otherwise even reading needs an index file, for which a full disk has no room.
    Execute("PRAGMA locking_mode = EXCLUSIVE");
    if (waitForLock) sqlite3_busy_timeout(connection, kLockWaitMilliseconds);
    CheckContent(file);
    if (access == Access::ReadOnly) return;
    CheckWritable(file);

    // Takes only in a store made now. Records that grow with play run to megabytes, and a page is a step of
    // the chain that replacing one writes and frees.
    Execute(fmt::format("PRAGMA page_size = {}", kPageBytes).c_str());
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    // Replacing a record should not read its old pages back first.
    Execute("PRAGMA cache_size = -32768");
    Execute(fmt::format("CREATE TABLE IF NOT EXISTS prefs {}", kTable).c_str());
    Upgrade();
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    if (Checkpoints::CanRun()) _checkpoints = std::make_unique<Checkpoints>(connection);
}

/// Reads the file as it is, even where a WAL stands beside it.
PrefsDatabase::PrefsDatabase(const std::filesystem::path& file, WithoutJournal)
    : _connection(nullptr, sqlite3_close) {
    const std::string address = "file:" + Url::Escape(file.string()) + "?mode=ro&immutable=1";
    sqlite3* connection = nullptr;
    const int result =
        sqlite3_open_v2(address.c_str(), &connection, SQLITE_OPEN_URI | SQLITE_OPEN_READONLY, nullptr);
    _connection.reset(connection);
    Check(connection, result);
    CheckIntegrity();
    CheckShape();
}

PrefsDatabase::PrefsDatabase(PrefsDatabase&&) noexcept = default;

PrefsDatabase& PrefsDatabase::operator=(PrefsDatabase&& other) noexcept {
    _checkpoints.reset();
    _connection = std::move(other._connection);
    _checkpoints = std::move(other._checkpoints);
    return *this;
}

PrefsDatabase::~PrefsDatabase() = default;

PrefsDatabase::Values PrefsDatabase::Load() {
    Values values;
    Statement select(_connection.get(), "SELECT key, value FROM prefs");
    while (select.Step()) {
        std::string key = select.Text(0);
        Prefs::Value value = select.Value(1, key);
        values.emplace(std::move(key), std::move(value));
    }
    return values;
}

void PrefsDatabase::Save(const Values& values, const Keys& changed) {
    Execute("BEGIN IMMEDIATE");
    try {
        Statement store(_connection.get(), "INSERT OR REPLACE INTO prefs VALUES (?, ?)");
        Statement remove(_connection.get(), "DELETE FROM prefs WHERE key = ?");
        for (const std::string& key : changed) {
            if (const auto found = values.find(key); found != values.end()) {
                std::visit([&](const auto& value) { store.Run(key, value); }, found->second);
            } else {
                remove.Run(key);
            }
        }
        Execute("COMMIT");
    } catch (const Error&) {
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::filesystem::path PrefsDatabase::SetAside(const std::filesystem::path& file) {
    // A journal left behind would be taken for the fresh store's own.
    return Files::SetAside(file, kCompanions);
}

void PrefsDatabase::Execute(const char* sql) {
    Check(_connection.get(), sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

/// A store that an earlier version made keeps its rows in the tree of their keys, on small pages: a search
/// there reads each megabyte-long record that it passes whole, and replacing one walks a chain of a thousand
/// pages. It is copied once into the present form, in steps that each leave it whole. One that cannot be,
/// as on a full disk, is used as it is.
void PrefsDatabase::Upgrade() {
    sqlite3_stmt* rowids = nullptr;
    const bool keyed =
        sqlite3_prepare_v2(_connection.get(), "SELECT rowid FROM prefs", -1, &rowids, nullptr) != SQLITE_OK;
    sqlite3_finalize(rowids);
    {
        // Done with before the steps below, which a statement under way would refuse.
        Statement size(_connection.get(), "PRAGMA page_size");
        if (!keyed && size.Step() && size.Text(0) == std::to_string(kPageBytes)) return;
    }
    const std::string copy = fmt::format(
        "BEGIN IMMEDIATE; CREATE TABLE prefs_upgraded {}; INSERT INTO prefs_upgraded SELECT key, value FROM "
        "prefs; DROP TABLE prefs; ALTER TABLE prefs_upgraded RENAME TO prefs; COMMIT",
        kTable);
    try {
        // Pages change size only outside a WAL, where a power cut needs every sync to leave the store whole.
        Execute("PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL");
        if (keyed) Execute(copy.c_str());
        Execute(fmt::format("PRAGMA page_size = {}", kPageBytes).c_str());
        Execute("VACUUM");
    } catch (const Error& error) {
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        Log::Warning("The preferences keep the form of an earlier version for now: {}", error.what());
    }
    // Saving works without the WAL too, only more slowly.
    Statement mode(_connection.get(), "PRAGMA journal_mode = WAL");
    if (mode.Step() && mode.Text(0) == "wal") Execute("PRAGMA synchronous = NORMAL");
}

/// A WAL of another database reads as that database, of another shape or none: without it, the file may still
/// hold the player.
void PrefsDatabase::CheckContent(const std::filesystem::path& file) {
    try {
        CheckIntegrity();
        CheckShape();
    } catch (Error& error) {
        std::error_code unknown;
        const auto size = std::filesystem::file_size(JournalOf(file), unknown);
        if (!error.damaged || unknown || size == 0) throw;
        try {
            Values alone = PrefsDatabase(file, WithoutJournal{}).Load();
            error = Error("its -wal is not its own, as the store reads well without it", true);
            error.readable = std::move(alone);
        } catch (const Error&) {
            // Then the file is at fault as well, as the first error says.
        }
        throw;
    }
}

/// Damage that SQLite can read through still leaves rows to carry. A file whose schema cannot be read has
/// none.
void PrefsDatabase::CheckIntegrity() {
    Statement check(_connection.get(), "PRAGMA quick_check(1)");
    std::string problem;
    try {
        problem = check.Step() ? check.Text(0) : "it gave no answer";
    } catch (const Error& failed) {
        if (!failed.damaged) throw;
        problem = failed.what();
    }
    if (problem == "ok") return;
    Error error("it failed its integrity check: " + FirstProblem(problem), true);
    ReadWhatCanBe(error);
    throw error;
}

/// A header whose write version is past SQLite's would have every save refused, while the rows read well.
void PrefsDatabase::CheckWritable(const std::filesystem::path& file) {
    constexpr std::size_t kWriteVersion = 18;
    if (sqlite3_db_readonly(_connection.get(), "main") != 1) return;
    std::array<char, kWriteVersion + 1> header{};
    std::ifstream input(file, std::ios::binary);
    if (!input.read(header.data(), header.size()) || static_cast<unsigned char>(header[kWriteVersion]) <= 2)
        return;
    Error error(fmt::format("its header says that it cannot be written (write version {})",
                            static_cast<unsigned char>(header[kWriteVersion])),
                true);
    ReadWhatCanBe(error);
    throw error;
}

/// Saving into a table of another shape fails, or is lost at the next start. Older versions of SQLite know
/// the schema only as `sqlite_master`.
void PrefsDatabase::CheckShape() {
    // A trigger, say, could change rows behind the saving's back: nothing but the table and its own key.
    Statement others(
        _connection.get(),
        "SELECT count(*) FROM sqlite_master WHERE NOT (type = 'table' AND name = 'prefs' COLLATE "
        "NOCASE OR type = 'index' AND tbl_name = 'prefs' COLLATE NOCASE AND sql IS NULL)");
    const bool alone = others.Step() && others.Text(0) == "0";
    Statement kind(_connection.get(), "SELECT type FROM sqlite_master WHERE name = 'prefs' COLLATE NOCASE");
    const bool found = kind.Step();
    if (!found && alone) return;  // It is made afresh.
    // Each column's name, declared type and place in the primary key: as the table is made above.
    Statement columns(
        _connection.get(),
        "SELECT group_concat(name || ':' || type || ':' || pk) FROM pragma_table_xinfo('prefs')");
    // Replacing the row of one key must not remove those of others.
    Statement otherKeys(
        _connection.get(),
        "SELECT count(*) FROM pragma_index_list('prefs') WHERE \"unique\" AND origin != 'pk'");
    const bool same = alone && found && kind.Text(0) == "table" && columns.Step() &&
                      columns.Text(0) == "key:TEXT:1,value::0" && otherKeys.Step() &&
                      otherKeys.Text(0) == "0";
    if (same) return;
    Error error("its prefs table has another shape", true);
    ReadWhatCanBe(error);
    throw error;
}

/// Each row whose key is a text and whose value reads, so that the player goes on in a store of our shape.
/// The rows past a part that does not read are read from the other end. Of the rows of one key, the one
/// written last counts, where a rowid tells that, and otherwise the one read last.
void PrefsDatabase::ReadWhatCanBe(Error& error) {
    bool ordered = true;
    const auto select = [&](bool backwards) {
        const char* order = backwards ? " DESC" : "";
        if (ordered) {
            try {
                return std::make_unique<Statement>(
                    _connection.get(),
                    fmt::format("SELECT key, value FROM prefs ORDER BY rowid{}", order).c_str());
            } catch (const Error&) {
                ordered = false;  // A view has no rowid, nor had our own table once.
            }
        }
        return std::make_unique<Statement>(
            _connection.get(),
            fmt::format("SELECT key, value FROM prefs{}", backwards ? " ORDER BY key DESC" : "").c_str());
    };
    Keys readBackwards;
    const auto read = [&](Statement& rows, bool backwards) {
        while (rows.Step()) {
            if (rows.Type(0) != SQLITE_TEXT) {
                error.unreadable.push_back(rows.Type(0) == SQLITE_NULL
                                               ? "a row without a key"
                                               : "a key that is no text: " + rows.Text(0));
                continue;
            }
            std::string key = rows.Text(0);
            Prefs::Value value = rows.ExactValue(1);
            const auto found = error.readable.find(key);
            if (found == error.readable.end()) {
                if (backwards) readBackwards.insert(key);
                error.readable.emplace(std::move(key), std::move(value));
                continue;
            }
            // Backwards, the first row read of a key is its last.
            if (!backwards || !readBackwards.contains(key)) std::swap(found->second, value);
            if (backwards) readBackwards.insert(key);
            error.unreadable.push_back(
                fmt::format("an earlier value of {}, {}, as the one {} last is kept: {}", key,
                            ShownValue(value), ordered ? "written" : "read", ShownValue(found->second)));
        }
    };
    try {
        read(*select(false), false);
        return;
    } catch (const Error& failed) {
        error.unreadable.push_back(fmt::format("the rows that do not read: {}", failed.what()));
    }
    try {
        read(*select(true), true);
    } catch (const Error&) {
        // The same damage, met from the other end.
    }
}

}  // namespace glimmora
