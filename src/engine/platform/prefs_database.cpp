#include "engine/platform/prefs_database.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <system_error>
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
/// Where the journal has no thread of its own, SQLite copies it within the commit that makes it this long.
constexpr int kSqliteJournalPages = 256;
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

/// A write that the disk had no room for. A write refused for the file's size, or an error of the device,
/// may be the same; giving back the journal's room costs nothing where it is not.
bool IsWithoutRoom(int result) {
    return (result & 0xFF) == SQLITE_FULL || (result & 0xFF) == SQLITE_IOERR;
}

/// The WAL's index could not be made beside the store, as on a full disk.
bool IsWithoutIndex(int result) {
    return result == SQLITE_IOERR_SHMOPEN || result == SQLITE_IOERR_SHMSIZE ||
           result == SQLITE_IOERR_SHMMAP || result == SQLITE_IOERR_SHMLOCK;
}

bool HasTable(sqlite3* connection, const char* name) {
    return PrefsSql::KindOf(connection, name) == "table";
}

}  // namespace

std::string ShownValue(const Prefs::Value& value) {
    constexpr std::size_t kShownBytes = 40;
    const std::string text = std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
    // It may come from outside, as from a damaged store.
    return text.size() > kShownBytes ? Log::Escape(std::string_view(text).substr(0, kShownBytes)) + "..."
                                     : Log::Escape(text);
}

PrefsDatabase::PrefsDatabase(const std::filesystem::path& file, Access access, bool waitForLock)
    : _connection(nullptr, PrefsCloser{getpid()}) {
    CheckIsFile(file, "it");
    ClearCompanions(file, access);
    if (access == Access::ReadOnly) {
        OpenReadOnly(file);
    } else {
        OpenReadWrite(file, waitForLock);
    }
}

void PrefsDatabase::Open(const std::string& address, bool exclusive, bool waitForLock) {
    _journal.reset();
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
        _journal = PrefsJournal::Start(_connection.get(), address);
    }
    if (!_journal)
        PrefsSql::Execute(_connection.get(),
                          fmt::format("PRAGMA wal_autocheckpoint = {}", kSqliteJournalPages).c_str());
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
      _journal(std::move(other._journal)),
      _inParts(other._inParts),
      _noRoom(other._noRoom),
      _longs(std::move(other._longs)),
      _privateCopy(std::exchange(other._privateCopy, {})) {}

PrefsDatabase& PrefsDatabase::operator=(PrefsDatabase&& other) noexcept {
    if (this == &other) return *this;
    _journal.reset();
    _connection = std::move(other._connection);
    _journal = std::move(other._journal);
    _inParts = other._inParts;
    _noRoom = other._noRoom;
    _longs = std::move(other._longs);
    PrefsSalvage::RemovePrivateCopy(std::exchange(_privateCopy, std::exchange(other._privateCopy, {})));
    return *this;
}

PrefsDatabase::~PrefsDatabase() {
    _journal.reset();
    _connection.reset();
    if (getpid() == _connection.get_deleter().owner) PrefsSalvage::RemovePrivateCopy(_privateCopy);
}

PrefsDatabase::Values PrefsDatabase::Load() {
    Values values;
    // The keys whose rows mark a long text.
    Keys marked;
    Statement select(_connection.get(), "SELECT key, value FROM prefs");
    while (select.Step()) {
        std::string key = select.Text(0);
        if (PrefsSql::IsLongMark(select, 1)) {
            marked.insert(std::move(key));
            continue;
        }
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
    std::vector<std::string> unmarked;
    for (const auto& [key, held] : _longs) {
        if (!marked.contains(key) && !values.contains(key)) unmarked.push_back(key);
        values.insert_or_assign(key, held.text);
    }
    std::vector<std::string> lost;
    for (const std::string& key : marked) {
        if (!_longs.contains(key)) lost.push_back(PrefsSalvage::PartsMissing(key));
    }
    if (!lost.empty()) {
        Error error(
            fmt::format("{} of its long values {} no parts", lost.size(), lost.size() == 1 ? "has" : "have"),
            true);
        error.readable = std::move(values);
        error.unreadable = std::move(lost);
        throw error;
    }
    Mark(unmarked);
    return values;
}

/// A store of an earlier version has no marks of its long texts. Where it cannot be written now, the next
/// start marks them.
void PrefsDatabase::Mark(const std::vector<std::string>& keys) {
    if (keys.empty()) return;
    try {
        PrefsSql::Execute(_connection.get(), "BEGIN IMMEDIATE");
        Statement mark(_connection.get(),
                       fmt::format("INSERT INTO prefs VALUES (?, {})", PrefsSql::kLongMark).c_str());
        for (const std::string& key : keys) mark.Run(key);
        PrefsSql::Execute(_connection.get(), "COMMIT");
    } catch (const Error&) {
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

bool PrefsDatabase::Save(const Values& values, const Keys& changed) {
    if (_journal && !_journal->MaySave()) return false;
    // Whatever the outcome, the journal hears of the save's end.
    struct Saved {
        PrefsJournal* journal;
        ~Saved() {
            if (journal) journal->Saved();
        }
    };
    try {
        const Saved saved{_journal.get()};
        Write(values, changed);
    } catch (const Error& error) {
        if (IsWithoutRoom(error.code)) GiveBackRoomNow();
        throw;
    }
    _noRoom = false;
    return true;
}

void PrefsDatabase::Write(const Values& values, const Keys& changed) {
    PrefsSql::Execute(_connection.get(), "BEGIN IMMEDIATE");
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
                if (!_longs.contains(key)) {
                    Statement(_connection.get(),
                              fmt::format("INSERT OR REPLACE INTO prefs VALUES (?, {})", PrefsSql::kLongMark)
                                  .c_str())
                        .Run(key);
                }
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

void PrefsDatabase::GiveBackRoomNow() {
    _noRoom = true;
    // Without a thread of its own, the journal is copied and cut here, in a frame that could not save.
    if (_journal) {
        _journal->GiveBackRoom();
    } else {
        sqlite3_wal_checkpoint_v2(_connection.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    }
}

void PrefsDatabase::Sync() {
    if (_journal) _journal->Sync();
}

bool PrefsDatabase::TakeRoomGivenBack() {
    return _journal && _journal->TakeRoomGivenBack();
}

void PrefsDatabase::Settle() {
    if (!_journal) return;
    _journal->Wait();
    if (_noRoom) {
        _journal->GiveBackRoom();
        _journal->Wait();
    }
    _journal->Close();
}

void PrefsDatabase::WaitForJournal() {
    if (_journal) _journal->Wait();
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
            Statement mark(
                connection,
                fmt::format("UPDATE prefs SET value = {} WHERE key = ?", PrefsSql::kLongMark).c_str());
            for (const auto& [key, text] : longs) {
                for (const auto& [place, bytes] : PrefsParts::Fresh(text).added)
                    add.Run(key, place, PrefsSql::Blob{bytes});
                mark.Run(key);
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
