#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

struct sqlite3_vfs;
struct sqlite3_file;

namespace glimmora {

/// The disk as the store sees it, through SQLite's own file layer: while it lives, every database that opens
/// goes through it, so that a case can fill the disk, have the writes to one file fail, or cut the power and
/// see what had reached the disk for good. From any thread.
class TestDisk {
public:
    TestDisk();
    TestDisk(const TestDisk&) = delete;
    TestDisk& operator=(const TestDisk&) = delete;
    /// After every connection through it has closed.
    ~TestDisk();

    /// Writes to each file of that name fail as the disk's, as on a bad sector; the others go on.
    void FailWritesTo(std::string fileName);
    void StopFailing();
    /// Writes to each file of that name wait until `Release`, as on a disk that has stopped answering.
    void HoldWritesTo(std::string fileName);
    void Release();
    /// Until a write is held; false when none is within a generous while, so that a case fails rather than
    /// hangs.
    bool WaitForAHeldWrite();

    /// From now, the files through it may grow by this much in all, less what they give back; a write past it
    /// fails as on a full disk. Empty for no bound.
    void SetRoom(std::optional<std::uint64_t> bytes);
    /// What is left of that room.
    std::uint64_t Room() const;

    /// From now, keeps what each file holds whenever it is synced.
    void KeepWhatIsSynced();
    /// Writes the files as a power cut would leave them into `folder`: each as it was at its last sync, and
    /// none that was never synced.
    void CutPowerInto(const std::filesystem::path& folder) const;
    /// How often files of that name were synced.
    int Syncs(const std::string& fileName) const;

private:
    struct File;
    friend struct File;

    int Write(File& file, const void* bytes, int amount, std::int64_t offset);
    int Truncate(File& file, std::int64_t size);
    int Sync(File& file, int flags);
    void Forget(const std::string& path);

    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags);
    static int Delete(sqlite3_vfs* vfs, const char* name, int syncDirectory);

    sqlite3_vfs* _real;
    sqlite3_vfs* _vfs;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::string _failing;
    std::string _holding;
    int _held = 0;
    std::optional<std::uint64_t> _room;
    bool _keeping = false;
    /// By path: each file's size as last seen, and what its last sync left on the disk.
    std::map<std::string, std::int64_t> _sizes;
    std::map<std::string, std::string> _synced;
    std::map<std::string, int> _syncs;
};

}  // namespace glimmora
