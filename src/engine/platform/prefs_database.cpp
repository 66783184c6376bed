#include "engine/platform/prefs_database.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs_salvage.h"
#include "engine/platform/prefs_sql.h"
#include "engine/platform/url.h"

namespace glimmora {
namespace {

using PrefsSql::Statement;

/// The files that SQLite may open beside the store: the rollback journal, the WAL and its index.
constexpr std::array<std::string_view, 3> kCompanions = {"-journal", "-wal", "-shm"};
/// Long enough for another program's write or backup to end, short enough for a start.
constexpr int kLockWaitMilliseconds = 3000;
/// SQLite's own. A save writes a page of the table for each part that it changes, and its parents.
constexpr int kPageBytes = 4096;
/// The journal is copied into the store once it holds this much.
constexpr int kJournalPages = 256;
/// Past this, the copy makes the commits wait their turn until the journal starts again.
constexpr int kJournalMostPages = 512;
/// And past this, saves wait for the next frame until it has, so that no pace of commits grows it further.
constexpr int kJournalCapPages = 1024;
/// What its file is cut back to when it starts again.
constexpr int kJournalLimitBytes = 2 * 1024 * 1024;

std::filesystem::path CompanionOf(std::filesystem::path file, std::string_view suffix) {
    return file += suffix;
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

/// The WAL's index could not be made beside the store, as on a full disk.
bool IsWithoutIndex(int result) {
    return result == SQLITE_IOERR_SHMOPEN || result == SQLITE_IOERR_SHMSIZE ||
           result == SQLITE_IOERR_SHMMAP || result == SQLITE_IOERR_SHMLOCK;
}

bool HasTable(sqlite3* connection, const char* name) {
    return PrefsSql::KindOf(connection, name) == "table";
}

/// The connections that a forked process left open. A close there could wait for ever on a lock that one of
/// the parent's threads held at the fork, or fold the parent's journal into the store under it; kept where
/// a leak check sees them.
struct Forsaken {
    sqlite3* connection;
    Forsaken* next;
};
Forsaken* forsaken = nullptr;

}  // namespace

std::string ShownValue(const Prefs::Value& value) {
    constexpr std::size_t kShownBytes = 40;
    const std::string text = std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
    // It may come from outside, as from a damaged store.
    return text.size() > kShownBytes ? Log::Escape(std::string_view(text).substr(0, kShownBytes)) + "..."
                                     : Log::Escape(text);
}

void PrefsDatabase::Closer::operator()(sqlite3* connection) const {
    if (getpid() == owner) {
        sqlite3_close(connection);
    } else if (connection) {
        forsaken = new Forsaken{connection, forsaken};
    }
}

/// Copies the journal into the store on a thread and a connection of its own once the commits have made it
/// long, as SQLite would otherwise do within the commit that crosses the mark: with its syncs, it would stall
/// whichever frame that is, however little the frame saved. A copy reads the journal beside the commits that
/// go on adding to it, and holds no lock that a commit waits for. A kill at any moment of it leaves the store
/// whole, with every commit. The thread lives only while it copies.
class PrefsDatabase::Copier {
public:
    /// Null unless its connection opens.
    static std::unique_ptr<Copier> Start(sqlite3* writer, const std::string& address) {
        if (sqlite3_threadsafe() == 0) return nullptr;
        sqlite3* opened = nullptr;
        const int result =
            sqlite3_open_v2(address.c_str(), &opened, SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE, nullptr);
        std::unique_ptr<sqlite3, Closer> connection(opened, Closer{getpid()});
        try {
            PrefsSql::Check(opened, result);
            // Only the writer's close folds the journal in, once this one is gone.
            sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            // A copy needs the connection to know that the store keeps a WAL.
            PrefsSql::Execute(opened, "PRAGMA schema_version");
        } catch (const Error& error) {
            Log::Warning("The preferences' journal is copied within the frames that save: {}", error.what());
            return nullptr;
        }
        return std::unique_ptr<Copier>(new Copier(writer, std::move(connection)));
    }

    Copier(const Copier&) = delete;
    Copier& operator=(const Copier&) = delete;

    /// While the copy holds the store to start the journal again.
    bool Restarting() const { return _restarting; }

    /// The journal is as long as it may get, and starts again with the copy that this starts.
    bool Full() {
        if (_pages < kJournalCapPages) return false;
        Begin();
        return true;
    }

    /// Until no copy runs.
    void Wait() {
        std::unique_lock lock(_mutex);
        _idle.wait(lock, [&] { return !_running; });
    }

    ~Copier() {
        // A forked process has no thread to wait for, and must leave the parent's hook be.
        if (getpid() != _connection.get_deleter().owner) return;
        {
            std::unique_lock lock(_mutex);
            _idle.wait(lock, [&] { return !_running; });
        }
        sqlite3_wal_hook(_writer, nullptr, nullptr);
    }

private:
    Copier(sqlite3* writer, std::unique_ptr<sqlite3, Closer> connection)
        : _writer(writer), _connection(std::move(connection)) {
        sqlite3_wal_hook(_writer, &Copier::AfterCommit, this);
    }

    static int AfterCommit(void* self, sqlite3* /*connection*/, const char* /*schema*/, int pages) {
        auto* copier = static_cast<Copier*>(self);
        copier->_pages = pages;
        if (pages >= kJournalPages) copier->Begin();
        return SQLITE_OK;
    }

    void Begin() {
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
        // What is not copied now stays in the journal, and a later commit starts another copy. Once it is all
        // copied, the next commit writes the journal from its start again: the copy goes on until it has
        // caught up with the commits made meanwhile.
        constexpr int kRounds = 16;
        int pages = 0;
        for (int round = 0; round < kRounds; ++round) {
            int copied = 0;
            if (sqlite3_wal_checkpoint_v2(_connection.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &pages,
                                          &copied) != SQLITE_OK ||
                copied >= pages)
                break;
        }
        // Commits that come quicker than the copy would keep the journal from starting again, and grow it for
        // ever. For the moment that the last of it is copied, the saves wait for the next frame.
        if (pages >= kJournalMostPages) {
            _restarting = true;
            sqlite3_busy_timeout(_connection.get(), kLockWaitMilliseconds);
            if (sqlite3_wal_checkpoint_v2(_connection.get(), nullptr, SQLITE_CHECKPOINT_RESTART, nullptr,
                                          nullptr) == SQLITE_OK)
                _pages = 0;
            sqlite3_busy_timeout(_connection.get(), 0);
            _restarting = false;
        }
        const std::lock_guard lock(_mutex);
        _running = false;
        _idle.notify_all();
    }

    sqlite3* _writer;
    std::unique_ptr<sqlite3, Closer> _connection;
    std::mutex _mutex;
    std::condition_variable _idle;
    bool _running = false;
    std::atomic<bool> _restarting = false;
    /// In the journal after the last commit.
    std::atomic<int> _pages = 0;
};

PrefsDatabase::PrefsDatabase(const std::filesystem::path& file, Access access, bool waitForLock)
    : _connection(nullptr, Closer{getpid()}) {
    CheckIsFile(file, "it");
    ClearCompanions(file, access);
    if (access == Access::ReadOnly) {
        OpenReadOnly(file);
    } else {
        OpenReadWrite(file, waitForLock);
    }
}

void PrefsDatabase::Open(const std::string& address, bool exclusive, bool waitForLock) {
    _copier.reset();
    _connection.reset();
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(address.c_str(), &connection,
                                       SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    _connection.reset(connection);
    PrefsSql::Check(connection, result);
    sqlite3_extended_result_codes(connection, 1);
    // Closing a damaged database must not fold its journal into it and then delete the journal.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Without an index file for the WAL, for which a full disk has no room, only one connection can use it.
    if (exclusive) PrefsSql::Execute(connection, "PRAGMA locking_mode = EXCLUSIVE");
    if (waitForLock) sqlite3_busy_timeout(connection, kLockWaitMilliseconds);
}

void PrefsDatabase::OpenReadWrite(const std::filesystem::path& file, bool waitForLock) {
    const std::string address = "file:" + Url::Escape(file.string());
    Open(address, false, waitForLock);
    // Another program's write is waited for here, so that what it wrote is read. The frames later wait for
    // nothing.
    bool exclusive = false;
    if (const int result = sqlite3_exec(_connection.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        result == SQLITE_OK) {
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    } else if (IsWithoutIndex(result)) {
        exclusive = true;
        Open(address, true, waitForLock);
    } else if ((result & 0xFF) == SQLITE_BUSY || (result & 0xFF) == SQLITE_LOCKED) {
        PrefsSql::Check(_connection.get(), result);
    }
    PrefsSalvage::CheckContent(_connection.get(), file);
    PrefsSalvage::CheckWritable(_connection.get(), file);
    // A file that this user may only read opens all the same.
    if (sqlite3_db_readonly(_connection.get(), "main") == 1)
        throw Error(sqlite3_errstr(SQLITE_READONLY), false);
    // Whole, and of our shape: the journal may go into it, as the carry's change of mode needs.
    sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    Carry();
    PrefsSql::Execute(_connection.get(),
                      fmt::format("CREATE TABLE IF NOT EXISTS prefs {}", PrefsSql::kTable).c_str());
    if (_inParts)
        PrefsSql::Execute(_connection.get(),
                          fmt::format("CREATE TABLE IF NOT EXISTS {}", PrefsSql::kPartsTable).c_str());
    // Saving works without the WAL too, only more slowly.
    const bool wal = [&] {
        Statement mode(_connection.get(), "PRAGMA journal_mode = WAL");
        return mode.Step() && mode.Text(0) == "wal";
    }();
    if (wal) PrefsSql::Execute(_connection.get(), "PRAGMA synchronous = NORMAL");
    PrefsSql::Execute(_connection.get(),
                      fmt::format("PRAGMA journal_size_limit = {}", kJournalLimitBytes).c_str());
    if (wal && !exclusive) {
        PrefsSql::Execute(_connection.get(), "PRAGMA wal_autocheckpoint = 0");
        _copier = Copier::Start(_connection.get(), address);
    }
    if (!_copier)
        PrefsSql::Execute(_connection.get(),
                          fmt::format("PRAGMA wal_autocheckpoint = {}", kJournalPages).c_str());
    sqlite3_busy_timeout(_connection.get(), 0);
}

/// A reader would try to make the missing journal unless it is told that nothing can change. A rollback
/// journal that a kill left is applied to a copy, since the store here may not be written.
void PrefsDatabase::OpenReadOnly(const std::filesystem::path& file) {
    std::filesystem::path source = file;
    if (PrefsSalvage::HasJournal(file, "-journal") && !PrefsSalvage::HasJournal(file, "-wal")) {
        _privateCopy = PrefsSalvage::PrivateCopy(file, {"-journal"});
        if (!_privateCopy.empty()) source = _privateCopy;
    }
    std::string address = "file:" + Url::Escape(source.string());
    if (_privateCopy.empty())
        address += PrefsSalvage::HasJournal(file, "-wal") ? "?mode=ro&vfs=unix-none" : "?mode=ro&immutable=1";
    // Exclusive, since otherwise even reading a WAL needs an index file beside it.
    Open(address, true, false);
    sqlite3* connection = _connection.get();
    PrefsSalvage::CheckContent(connection, source);
    _inParts = HasTable(connection, "prefs_parts");
}

PrefsDatabase::PrefsDatabase(PrefsDatabase&& other) noexcept
    : _connection(std::move(other._connection)),
      _copier(std::move(other._copier)),
      _inParts(other._inParts),
      _closing(other._closing),
      _longs(std::move(other._longs)),
      _privateCopy(std::exchange(other._privateCopy, {})) {}

PrefsDatabase& PrefsDatabase::operator=(PrefsDatabase&& other) noexcept {
    if (this == &other) return *this;
    _copier.reset();
    _connection = std::move(other._connection);
    _copier = std::move(other._copier);
    _inParts = other._inParts;
    _closing = other._closing;
    _longs = std::move(other._longs);
    PrefsSalvage::RemovePrivateCopy(std::exchange(_privateCopy, std::exchange(other._privateCopy, {})));
    return *this;
}

PrefsDatabase::~PrefsDatabase() {
    _copier.reset();
    _connection.reset();
    if (getpid() == _connection.get_deleter().owner) PrefsSalvage::RemovePrivateCopy(_privateCopy);
}

PrefsDatabase::Values PrefsDatabase::Load() {
    Values values;
    Statement select(_connection.get(), "SELECT key, value FROM prefs");
    while (select.Step()) {
        std::string key = select.Text(0);
        Prefs::Value value = select.Value(1, key);
        values.insert_or_assign(std::move(key), std::move(value));
    }
    _longs.clear();
    if (!_inParts) return values;
    Statement parts(_connection.get(), "SELECT rowid, key, place, part FROM prefs_parts ORDER BY key, place");
    Long* current = nullptr;
    const std::string* currentKey = nullptr;
    while (parts.Step()) {
        const std::string_view key = parts.View(1);
        if (!currentKey || *currentKey != key) {
            const auto [at, added] = _longs.try_emplace(std::string(key));
            current = &at->second;
            currentKey = &at->first;
        }
        const std::string_view bytes = parts.Bytes(3);
        current->parts.push_back(
            {parts.Integer(0), parts.Integer(2), static_cast<std::uint32_t>(bytes.size())});
        current->text += bytes;
    }
    for (const auto& [key, held] : _longs) values.insert_or_assign(key, held.text);
    return values;
}

bool PrefsDatabase::Save(const Values& values, const Keys& changed) {
    // Only saves quicker than any play, as of a test, get here.
    if (_copier && !_closing && _copier->Full()) return false;
    int result = sqlite3_exec(_connection.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if ((result & 0xFF) == SQLITE_BUSY && _copier && _copier->Restarting()) {
        // The copy that starts the journal again has the last few pages to copy, after commits that came
        // quicker than it for long.
        sqlite3_busy_timeout(_connection.get(), kLockWaitMilliseconds);
        result = sqlite3_exec(_connection.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_busy_timeout(_connection.get(), 0);
    }
    PrefsSql::Check(_connection.get(), result);
    // Taken once the commit has stored them.
    std::map<std::string, Long> stored;
    Keys dropped;
    try {
        Statement update(_connection.get(), "UPDATE prefs SET value = ?2 WHERE key = ?1");
        Statement insert(_connection.get(), "INSERT INTO prefs VALUES (?, ?)");
        Statement remove(_connection.get(), "DELETE FROM prefs WHERE key = ?");
        for (const std::string& key : changed) {
            const auto found = values.find(key);
            const auto* text = found == values.end() ? nullptr : std::get_if<std::string>(&found->second);
            if (_inParts && text && text->size() >= PrefsParts::kLongBytes) {
                if (!_longs.contains(key)) remove.Run(key);
                SaveLong(key, *text, stored);
                continue;
            }
            if (_longs.contains(key)) {
                Statement(_connection.get(), "DELETE FROM prefs_parts WHERE key = ?").Run(key);
                dropped.insert(key);
            }
            if (found == values.end()) {
                remove.Run(key);
                continue;
            }
            std::visit([&](const auto& value) { update.Run(key, value); }, found->second);
            if (sqlite3_changes(_connection.get()) == 0)
                std::visit([&](const auto& value) { insert.Run(key, value); }, found->second);
        }
        PrefsSql::Execute(_connection.get(), "COMMIT");
    } catch (const Error&) {
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    for (const std::string& key : dropped) _longs.erase(key);
    for (auto& [key, held] : stored) _longs.insert_or_assign(key, std::move(held));
    return true;
}

void PrefsDatabase::SaveLong(const std::string& key, const std::string& text,
                             std::map<std::string, Long>& done) {
    const auto was = _longs.find(key);
    PrefsParts::Change change = was == _longs.end()
                                    ? PrefsParts::Fresh(text)
                                    : PrefsParts::Plan(was->second.parts, was->second.text, text);
    if (!change.removed.empty()) {
        Statement remove(_connection.get(), "DELETE FROM prefs_parts WHERE rowid = ?");
        for (const std::int64_t rowid : change.removed) remove.Run(rowid);
    }
    if (!change.rewritten.empty()) {
        Statement rewrite(_connection.get(), "UPDATE prefs_parts SET part = ? WHERE rowid = ?");
        for (const auto& [rowid, bytes] : change.rewritten) rewrite.Run(PrefsSql::Blob{bytes}, rowid);
    }
    if (!change.added.empty()) {
        Statement add(_connection.get(), "INSERT INTO prefs_parts (key, place, part) VALUES (?, ?, ?)");
        auto part = change.parts.begin();
        for (const auto& [place, bytes] : change.added) {
            add.Run(key, place, PrefsSql::Blob{bytes});
            while (part->rowid != 0) ++part;
            part->rowid = sqlite3_last_insert_rowid(_connection.get());
            ++part;
        }
    }
    done.insert_or_assign(key, Long{text, std::move(change.parts)});
}

void PrefsDatabase::WaitForCopy() {
    if (_copier) _copier->Wait();
    _closing = true;
}

std::filesystem::path PrefsDatabase::SetAside(const std::filesystem::path& file) {
    // A journal left behind would be taken for the fresh store's own.
    return Files::SetAside(file, kCompanions);
}

/// Earlier versions kept the rows in the tree of their keys, or every value whole on pages of 64 KB: a save
/// there writes each long record whole, and pages of 64 KB for each small change. The store is carried into
/// the present form once, in steps that each leave it whole. One that cannot be, as on a full disk, is used
/// as it is.
void PrefsDatabase::Carry() {
    sqlite3* connection = _connection.get();
    const bool fresh = !HasTable(connection, "prefs");
    // The earlier form's table has no rowids.
    const bool keyed = !fresh && !PrefsSql::Prepares(connection, "SELECT rowid FROM prefs");
    const bool parted = HasTable(connection, "prefs_parts");
    const int pageBytes = [&] {
        Statement size(connection, "PRAGMA page_size");
        return size.Step() ? static_cast<int>(size.Integer(0)) : 0;
    }();
    _inParts = parted || fresh;
    if (fresh || (!keyed && parted && pageBytes == kPageBytes)) {
        if (fresh) PrefsSql::Execute(connection, fmt::format("PRAGMA page_size = {}", kPageBytes).c_str());
        return;
    }
    try {
        // Pages change size only outside a WAL, where a power cut needs every sync to leave the store whole.
        PrefsSql::Execute(connection, "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL");
        if (keyed || !parted) {
            PrefsSql::Execute(connection, "BEGIN IMMEDIATE");
            if (keyed) {
                PrefsSql::Execute(
                    connection,
                    fmt::format("CREATE TABLE prefs_carried {}; INSERT INTO prefs_carried SELECT key, value "
                                "FROM prefs; DROP TABLE prefs; ALTER TABLE prefs_carried RENAME TO prefs",
                                PrefsSql::kTable)
                        .c_str());
            }
            PrefsSql::Execute(connection,
                              fmt::format("CREATE TABLE IF NOT EXISTS {}", PrefsSql::kPartsTable).c_str());
            std::vector<std::pair<std::string, std::string>> longs;
            {
                Statement select(
                    connection,
                    "SELECT key, value FROM prefs WHERE typeof(value) = 'text' AND length(CAST(value AS "
                    "BLOB)) >= ?");
                for (bool row = select.Query(static_cast<std::int64_t>(PrefsParts::kLongBytes)); row;
                     row = select.Step())
                    longs.emplace_back(select.Text(0), select.Text(1));
            }
            Statement add(connection, "INSERT INTO prefs_parts (key, place, part) VALUES (?, ?, ?)");
            Statement remove(connection, "DELETE FROM prefs WHERE key = ?");
            for (const auto& [key, text] : longs) {
                for (const auto& [place, bytes] : PrefsParts::Fresh(text).added)
                    add.Run(key, place, PrefsSql::Blob{bytes});
                remove.Run(key);
            }
            PrefsSql::Execute(connection, "COMMIT");
            _inParts = true;
        }
        if (pageBytes != kPageBytes) {
            PrefsSql::Execute(connection, fmt::format("PRAGMA page_size = {}", kPageBytes).c_str());
            PrefsSql::Execute(connection, "VACUUM");
        }
    } catch (const Error& error) {
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
        Log::Warning("The preferences keep the form of an earlier version for now: {}", error.what());
    }
}

}  // namespace glimmora
