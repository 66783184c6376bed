#include "engine/platform/prefs_journal.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <system_error>
#include <thread>
#include <utility>

#include <sqlite3.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/platform/prefs_database.h"
#include "engine/platform/prefs_sql.h"

namespace glimmora {
namespace {

/// The journal is copied into the store once it holds this much.
constexpr int kJournalPages = 256;
/// Once a save has found the disk full, where the room left cannot be told.
constexpr int kScarceJournalPages = 16;
/// Past this, a copy that commits keep from catching up begins the journal again itself.
constexpr int kJournalMostPages = 512;
/// And past this, while nothing else holds the store, saves wait until it has, so that no pace of commits
/// grows it further.
constexpr int kJournalCapPages = 1024;
/// Copies in a row, each of what the commits made meanwhile, before the copy begins the journal again.
constexpr int kRounds = 16;

/// The connections that a forked process left open. A close there could wait for ever on a lock that one of
/// the parent's threads held at the fork, or fold the parent's journal into the store under it; kept where
/// a leak check sees them.
struct Forsaken {
    sqlite3* connection;
    Forsaken* next;
};
Forsaken* forsaken = nullptr;

/// Below this much room on its disk, the journal is copied once it holds a share of what is left.
constexpr std::uint64_t kScarceRoomBytes = 8 * 1024 * 1024;
constexpr std::uint64_t kRoomShare = 4;
constexpr std::uint64_t kPageBytes = 4096;

std::string FailureOf(int result) {
    return sqlite3_errstr(result);
}

std::optional<std::uint64_t> RoomOnTheDisk(const char* file) {
    struct statvfs disk {};
    if (statvfs(file, &disk) != 0) return std::nullopt;
    return static_cast<std::uint64_t>(disk.f_bavail) * disk.f_frsize;
}

PrefsJournal::RoomProbe roomProbe = &RoomOnTheDisk;

/// The journal's length up to its last commit, from the header of its index, which SQLite documents: two
/// copies of it, which agree unless a commit is under way; the version, and at 14 the page size, with 1 for
/// 65536, and at 16 the count of frames.
std::optional<std::int64_t> CommittedBytes(const std::string& index) {
    constexpr std::size_t kHeaderBytes = 48;
    constexpr std::uint32_t kVersion = 3007000;
    constexpr std::int64_t kJournalHeaderBytes = 32;
    constexpr std::int64_t kFrameHeaderBytes = 24;
    std::array<char, 2 * kHeaderBytes> bytes{};
    std::ifstream input(index, std::ios::binary);
    if (!input.read(bytes.data(), bytes.size()) ||
        !std::equal(bytes.begin(), bytes.begin() + kHeaderBytes, bytes.begin() + kHeaderBytes))
        return std::nullopt;
    std::uint32_t version = 0;
    std::uint16_t pageField = 0;
    std::uint32_t frames = 0;
    std::memcpy(&version, bytes.data(), sizeof version);
    std::memcpy(&pageField, bytes.data() + 14, sizeof pageField);
    std::memcpy(&frames, bytes.data() + 16, sizeof frames);
    if (version != kVersion || pageField == 0) return std::nullopt;
    const std::int64_t page = pageField == 1 ? 65536 : pageField;
    return frames == 0 ? 0 : kJournalHeaderBytes + frames * (page + kFrameHeaderBytes);
}

}  // namespace

void PrefsCloser::operator()(sqlite3* connection) const {
    if (getpid() == owner) {
        sqlite3_close(connection);
    } else if (connection) {
        forsaken = new Forsaken{connection, forsaken};
    }
}

std::unique_ptr<PrefsJournal> PrefsJournal::Start(sqlite3* writer, const std::string& address) {
    if (sqlite3_threadsafe() == 0) return nullptr;
    sqlite3* opened = nullptr;
    const int result =
        sqlite3_open_v2(address.c_str(), &opened, SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE, nullptr);
    PrefsConnection connection(opened, PrefsCloser{getpid()});
    try {
        PrefsSql::Check(opened, result);
        sqlite3_extended_result_codes(opened, 1);
        // Only the writer's close folds the journal in, once this one is gone.
        sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // A copy needs the connection to know that the store keeps a journal, and a sync needs its file.
        PrefsSql::Execute(opened, "PRAGMA schema_version");
    } catch (const PrefsDatabase::Error& error) {
        Log::Warning("The preferences' journal is copied within the frames that save: {}", error.what());
        return nullptr;
    }
    return std::unique_ptr<PrefsJournal>(new PrefsJournal(writer, std::move(connection)));
}

PrefsJournal::PrefsJournal(sqlite3* writer, PrefsConnection connection)
    : _writer(writer), _connection(std::move(connection)) {
    const char* file = sqlite3_db_filename(_connection.get(), "main");
    _file = file ? file : "";
    sqlite3_wal_hook(_writer, &PrefsJournal::AfterCommit, this);
}

PrefsJournal::~PrefsJournal() {
    // A forked process has no thread to wait for, and must leave the parent's hook be.
    if (getpid() != _connection.get_deleter().owner) return;
    Wait();
    sqlite3_wal_hook(_writer, nullptr, nullptr);
}

PrefsJournal::State PrefsJournal::Now() const {
    const State state = _state;
    // Past the cap, which a journal that an earlier run left long raises by its length, as the copy takes
    // that in beside the saves.
    if (state != State::StartingAgain && !_closing && _stuck == Stuck::No &&
        _pages >= std::max(kJournalCapPages, _leftOver + kJournalCapPages - kJournalPages))
        return State::Full;
    return state;
}

bool PrefsJournal::MaySave() {
    // The copy holds it only while it begins the journal again.
    if (!_saving.try_lock()) return false;
    if (Now() == State::Full) {
        _saving.unlock();
        Ask({.copy = true});
        return false;
    }
    ++_saves;
    return true;
}

void PrefsJournal::Saved() {
    ++_saves;
    _saving.unlock();
}

void PrefsJournal::Sync() {
    Ask({.sync = true});
}

void PrefsJournal::GiveBackRoom() {
    _roomWanted = true;
    Ask({.room = true});
}

bool PrefsJournal::TakeRoomGivenBack() {
    return _roomGivenBack.exchange(false);
}

void PrefsJournal::Wait() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [&] { return !_running; });
}

void PrefsJournal::Close() {
    _closing = true;
}

int PrefsJournal::AfterCommit(void* self, sqlite3* /*connection*/, const char* /*schema*/, int pages) {
    auto* journal = static_cast<PrefsJournal*>(self);
    // Begun again by this commit: whatever held it has let go.
    if (pages < journal->_pages) {
        journal->_leftOver = 0;
        journal->Unstick();
    }
    if (std::exchange(journal->_firstCommit, false)) journal->_leftOver = pages;
    journal->_pages = pages;
    if (pages >= journal->CopyMark()) journal->Ask({.copy = true});
    return SQLITE_OK;
}

/// On a disk with little room left, the journal is copied while it holds a small share of it, so that it
/// never takes what the store needs to grow; and after a save that found none, while it is short.
int PrefsJournal::CopyMark() const {
    const std::optional<std::uint64_t> room = roomProbe(_file.c_str());
    int mark = kJournalPages;
    if (room && *room < kScarceRoomBytes)
        mark = static_cast<int>(std::clamp<std::uint64_t>(*room / kRoomShare / kPageBytes, 1, kJournalPages));
    return _roomWanted ? std::min(mark, kScarceJournalPages) : mark;
}

void PrefsJournal::Ask(Work work) {
    const std::lock_guard lock(_mutex);
    _work.copy |= work.copy;
    _work.sync |= work.sync;
    _work.room |= work.room;
    if (std::exchange(_running, true)) return;
    _state = State::Copying;
    try {
        std::thread([this] { Run(); }).detach();
    } catch (const std::system_error& error) {
        _running = false;
        _state = State::Idle;
        _work = {};
        Log::Warning("The preferences' journal is not copied for now: {}", error.what());
    }
}

void PrefsJournal::Run() {
    for (;;) {
        Work work;
        {
            const std::lock_guard lock(_mutex);
            work = std::exchange(_work, {});
            if (!work.copy && !work.sync && !work.room) {
                _state = State::Idle;
                _running = false;
                _idle.notify_all();
                return;
            }
        }
        _state = State::Copying;
        if (work.room) {
            GiveBack();
        } else if (work.copy) {
            Copy();
        }
        if (work.sync) SyncNow();
    }
}

/// What is not copied now stays in the journal, and a later commit starts another copy. Once it is all
/// copied, the next commit writes the journal from its start again; a copy that commits keep from catching
/// up begins it again itself.
void PrefsJournal::Copy() {
    int pages = 0;
    int copied = 0;
    for (int round = 0; round < kRounds; ++round) {
        const unsigned saves = _saves;
        const int result =
            sqlite3_wal_checkpoint_v2(_connection.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &pages, &copied);
        const bool busy = (result & 0xFF) == SQLITE_BUSY || (result & 0xFF) == SQLITE_LOCKED;
        if (result != SQLITE_OK && !busy) return Stick(Stuck::Failing, FailureOf(result));
        if (busy || copied < pages) {
            // A save of ours holds its read for a moment after its commit, the only one of ours to stop a
            // copy short.
            if (saves % 2 == 0 && _saves == saves) return Stick(Stuck::Held, {});
            continue;
        }
        if (_stuck == Stuck::Failing) Unstick();
        if (_pages <= pages) break;
    }
    if (_pages >= kJournalMostPages) StartAgain();
}

void PrefsJournal::StartAgain() {
    Heard(Checkpoint(SQLITE_CHECKPOINT_RESTART));
}

/// A commit that found no room leaves the frames that it wrote past the journal's last commit, where they
/// take the room that the store needs to take the journal in: they are cut first, then the journal is copied
/// in and cut to nothing.
void PrefsJournal::GiveBack() {
    const int result = Checkpoint(SQLITE_CHECKPOINT_TRUNCATE, /*cutUncommitted=*/true);
    // What else fails, the save that found no room said.
    if (result == SQLITE_OK || (result & 0xFF) == SQLITE_BUSY || (result & 0xFF) == SQLITE_LOCKED)
        Heard(result);
    _roomGivenBack = true;
}

int PrefsJournal::Checkpoint(int mode, bool cutUncommitted) {
    // A save of ours is never in the way, so that whatever is is another program's.
    const std::lock_guard saving(_saving);
    _state = State::StartingAgain;
    if (cutUncommitted) CutUncommitted();
    const int result = sqlite3_wal_checkpoint_v2(_connection.get(), nullptr, mode, nullptr, nullptr);
    _state = State::Copying;
    return result;
}

void PrefsJournal::CutUncommitted() {
    if (sqlite3_exec(_connection.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return;
    sqlite3_file* journal = JournalFile();
    const std::optional<std::int64_t> end = CommittedBytes(_file + "-shm");
    sqlite3_int64 size = 0;
    if (journal && end && journal->pMethods->xFileSize(journal, &size) == SQLITE_OK && size > *end)
        journal->pMethods->xTruncate(journal, *end);
    sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

sqlite3_file* PrefsJournal::JournalFile() {
    sqlite3_file* journal = nullptr;
    if (sqlite3_file_control(_connection.get(), "main", SQLITE_FCNTL_JOURNAL_POINTER, &journal) !=
            SQLITE_OK ||
        !journal || !journal->pMethods)
        return nullptr;
    return journal;
}

void PrefsJournal::Heard(int result) {
    if (result == SQLITE_OK) {
        _pages = 0;
        _leftOver = 0;
        Unstick();
    } else if ((result & 0xFF) == SQLITE_BUSY || (result & 0xFF) == SQLITE_LOCKED) {
        Stick(Stuck::Held, {});
    } else {
        Stick(Stuck::Failing, FailureOf(result));
    }
}

void PrefsJournal::SyncNow() {
    sqlite3_file* journal = JournalFile();
    if (!journal) return;
    // The commits of every connection are in the one file.
    const int result = journal->pMethods->xSync(journal, SQLITE_SYNC_NORMAL);
    const std::lock_guard lock(_mutex);
    if (result != SQLITE_OK && !std::exchange(_saidUnsynced, true))
        Log::Error(
            "The preferences' journal cannot be synced for now ({}): what was saved since it last was "
            "may not survive a power cut.",
            FailureOf(result));
}

void PrefsJournal::SetRoomProbe(RoomProbe probe) {
    roomProbe = probe ? probe : &RoomOnTheDisk;
}

void PrefsJournal::Stick(Stuck why, const std::string& detail) {
    _stuck = why;
    const std::lock_guard lock(_mutex);
    if (why == Stuck::Held && !std::exchange(_saidHeld, true)) {
        Log::Warning(
            "Another program holds {} open, so that the preferences' journal cannot be copied into "
            "them for now: it takes every save, and is copied once the other program lets go.",
            _file);
    } else if (why == Stuck::Failing && !std::exchange(_saidFailing, true)) {
        Log::Error(
            "The preferences' journal cannot be copied into them for now ({}): it takes every save "
            "meanwhile.",
            detail);
    }
}

void PrefsJournal::Unstick() {
    _stuck = Stuck::No;
}

}  // namespace glimmora
