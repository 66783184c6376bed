#include "engine/platform/prefs_journal.h"

#include <system_error>
#include <thread>
#include <utility>

#include <sqlite3.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/platform/prefs_database.h"
#include "engine/platform/prefs_sql.h"

namespace glimmora {
namespace {

/// The journal is copied into the store once it holds this much.
constexpr int kJournalPages = 256;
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

std::string FailureOf(int result) {
    return sqlite3_errstr(result);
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
    if (state != State::StartingAgain && !_closing && _stuck == Stuck::No && _pages >= kJournalCapPages)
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
    return true;
}

void PrefsJournal::Saved() {
    _saving.unlock();
}

void PrefsJournal::Sync() {
    Ask({.sync = true});
}

void PrefsJournal::GiveBackRoom() {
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
    if (pages < journal->_pages) journal->Unstick();
    journal->_pages = pages;
    if (pages >= kJournalPages) journal->Ask({.copy = true});
    return SQLITE_OK;
}

void PrefsJournal::Ask(Work work) {
    const std::lock_guard lock(_mutex);
    _work.copy |= work.copy;
    _work.sync |= work.sync;
    _work.room |= work.room;
    if (std::exchange(_running, true)) return;
    try {
        std::thread([this] { Run(); }).detach();
    } catch (const std::system_error& error) {
        _running = false;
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
            StartAgain(SQLITE_CHECKPOINT_TRUNCATE);
            _roomGivenBack = true;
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
        const int result =
            sqlite3_wal_checkpoint_v2(_connection.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &pages, &copied);
        if (result != SQLITE_OK) return Stick(Stuck::Failing, FailureOf(result));
        // Only another program's read stops a copy short: ours end with their frame.
        if (copied < pages) return Stick(Stuck::Held, {});
        if (_stuck == Stuck::Failing) Unstick();
        if (_pages <= pages) return;
    }
    if (_pages >= kJournalMostPages) StartAgain(SQLITE_CHECKPOINT_RESTART);
}

void PrefsJournal::StartAgain(int mode) {
    int result = SQLITE_OK;
    {
        // A save of ours is never in the way, so that whatever is is another program's.
        const std::lock_guard saving(_saving);
        _state = State::StartingAgain;
        result = sqlite3_wal_checkpoint_v2(_connection.get(), nullptr, mode, nullptr, nullptr);
        _state = State::Copying;
    }
    if (result == SQLITE_OK) {
        _pages = 0;
        Unstick();
    } else if ((result & 0xFF) == SQLITE_BUSY || (result & 0xFF) == SQLITE_LOCKED) {
        Stick(Stuck::Held, {});
    } else {
        Stick(Stuck::Failing, FailureOf(result));
    }
}

void PrefsJournal::SyncNow() {
    sqlite3_file* journal = nullptr;
    if (sqlite3_file_control(_connection.get(), "main", SQLITE_FCNTL_JOURNAL_POINTER, &journal) != SQLITE_OK ||
        !journal || !journal->pMethods)
        return;
    // The commits of every connection are in the one file.
    if (const int result = journal->pMethods->xSync(journal, SQLITE_SYNC_NORMAL); result != SQLITE_OK)
        Stick(Stuck::Failing, FailureOf(result));
}

void PrefsJournal::Stick(Stuck why, const std::string& detail) {
    _stuck = why;
    const char* file = sqlite3_db_filename(_connection.get(), "main");
    const std::lock_guard lock(_mutex);
    if (why == Stuck::Held && !std::exchange(_saidHeld, true)) {
        Log::Warning(
            "Another program holds {} open, so that the journal of the preferences cannot be copied into them "
            "for now: it takes every save, and is copied once the other program lets go.",
            file ? file : "the preferences");
    } else if (why == Stuck::Failing && !std::exchange(_saidFailing, true)) {
        Log::Error(
            "The journal of the preferences cannot be copied into them for now ({}): it takes every save "
            "meanwhile.",
            detail);
    }
}

void PrefsJournal::Unstick() {
    _stuck = Stuck::No;
}

}  // namespace glimmora
