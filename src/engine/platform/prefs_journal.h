#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <sys/types.h>

struct sqlite3;
struct sqlite3_file;

namespace glimmora {

/// Closes a connection of the store in the process that opened it. A forked process must not close its
/// parent's, which would fold the parent's journal into the store and delete it under the parent.
struct PrefsCloser {
    pid_t owner;
    void operator()(sqlite3* connection) const;
};
using PrefsConnection = std::unique_ptr<sqlite3, PrefsCloser>;

/// The store's journal: when it is copied into the store, begun again, cut and synced. That work runs on a
/// thread and a connection of its own, so that no frame pays for its syncs, and it never waits for another
/// program: what cannot be done now is tried again after the next commit. The one question for the frames
/// is `MaySave`. The thread lives only while it has work.
///
/// Another program's read keeps the copy from going past what that read sees, and a failing disk may keep
/// it from writing the store: for as long as either lasts, the journal takes every save and grows, which is
/// said once. Only commits quicker than any play, with nothing in the way, can outrun the copy: those wait
/// for it at the journal's cap.
class PrefsJournal {
public:
    enum class State {
        Idle,
        Copying,
        /// The copy holds the store for the moment in which it begins the journal again.
        StartingAgain,
        /// Quick commits have made it as long as it may get: saves wait for the copy.
        Full,
    };

    /// Null unless its connection opens.
    static std::unique_ptr<PrefsJournal> Start(sqlite3* writer, const std::string& address);
    /// How much room is left on the disk of a file, where it can be told. A test's disk stands in for the
    /// real one through it; null for the real one.
    using RoomProbe = std::optional<std::uint64_t> (*)(const char* file);
    static void SetRoomProbe(RoomProbe probe);
    PrefsJournal(const PrefsJournal&) = delete;
    PrefsJournal& operator=(const PrefsJournal&) = delete;
    ~PrefsJournal();

    State Now() const;

    /// Whether this frame may save now without waiting. When it may, the save must end with `Saved`,
    /// whatever its outcome; when not, the copy that lets it is under way.
    bool MaySave();
    void Saved();

    /// Makes what has been committed reach the disk for good, off the frame.
    void Sync();
    /// After a save for which the disk had no room: the journal is copied into the store and cut, so that the
    /// room it takes is free for the next.
    void GiveBackRoom();
    /// Whether the room asked for has been given back since this was last asked.
    bool TakeRoomGivenBack();
    /// Until the thread has done what it was asked. For the end of a run, and for tests.
    void Wait();
    /// At the end of a run, after which no save waits for the copy.
    void Close();

private:
    /// What the thread has been asked to do.
    struct Work {
        bool copy = false;
        bool sync = false;
        bool room = false;
    };
    /// Why the journal cannot be copied or begun again for now, which lifts its cap.
    enum class Stuck { No, Held, Failing };

    PrefsJournal(sqlite3* writer, PrefsConnection connection);
    static int AfterCommit(void* self, sqlite3* connection, const char* schema, int pages);

    /// The journal's length in pages from which it is copied.
    int CopyMark() const;
    void Ask(Work work);
    void Run();
    void Copy();
    /// Begins the journal again, without waiting for anyone.
    void StartAgain();
    void GiveBack();
    /// Of the journal into the store, holding off our saves, which it then cannot wait for; the result.
    int Checkpoint(int mode, bool cutUncommitted = false);
    /// Under the lock that commits write in, cuts the journal back to its last commit.
    void CutUncommitted();
    void SyncNow();
    /// What became of an attempt to begin the journal again.
    void Heard(int result);
    sqlite3_file* JournalFile();
    void Stick(Stuck why, const std::string& detail);
    void Unstick();

    sqlite3* _writer;
    /// Its owner is the process that opened it: a forked one has no thread and leaves the parent's hook be.
    PrefsConnection _connection;
    /// The store's file, as SQLite names it.
    std::string _file;

    std::mutex _mutex;
    std::condition_variable _idle;
    Work _work;
    bool _running = false;
    /// Held through a save, and by the copy while it begins the journal again, so that neither waits for
    /// the other's lock inside SQLite.
    std::mutex _saving;
    /// Odd during a save: twice the saves begun, less those not yet ended.
    std::atomic<unsigned> _saves = 0;
    std::atomic<State> _state = State::Idle;
    std::atomic<Stuck> _stuck = Stuck::No;
    /// Said once a run each.
    bool _saidHeld = false;
    bool _saidFailing = false;
    bool _saidUnsynced = false;
    std::atomic<bool> _roomGivenBack = false;
    /// Since a save found no room: the journal is copied while short, as while the disk has little.
    std::atomic<bool> _roomWanted = false;
    std::atomic<bool> _closing = false;
    /// In the journal after the last commit; and what an earlier run left in it, until it begins again.
    std::atomic<int> _pages = 0;
    std::atomic<int> _leftOver = 0;
    /// Main thread only.
    bool _firstCommit = true;
};

}  // namespace glimmora
