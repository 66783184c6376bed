/*
 * Puts a layer between SQLite and its usual file system that can fail writes, hold them, or refuse
 * them for lack of room, and can copy what has been synced. The constructor registers it as the
 * default, and each file opened through it keeps the real file right behind its own data. Most
 * calls are passed straight on, while writes, truncations, syncs and deletions also update the
 * books on sizes, room and copies. One mutex guards those books. Open files point back to the
 * disk, so it must outlive the connections that use it.
 */
#include "support/test_disk.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <new>
#include <stdexcept>

#include <sqlite3.h>

#include "engine/platform/prefs_journal.h"

namespace glimmora {
namespace {

TestDisk* DiskOf(sqlite3_vfs* vfs) {
    return static_cast<TestDisk*>(vfs->pAppData);
}

/// The one that the store asks for the room left.
TestDisk* current = nullptr;

}  // namespace

/// A file of SQLite's own layer, which follows this in the same allocation.
struct TestDisk::File {
    // Must stay the first member: SQLite holds a pointer to this part, and `Of` casts it back to
    // the whole.
    sqlite3_file base;
    TestDisk* disk;
    std::string path;

    // The memory behind this object is there because `szOsFile` asks for both sizes together.
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    static File& Of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
    static sqlite3_file* RealOf(sqlite3_file* file) { return Of(file).Real(); }

    // A forwarded call needs the real file along with the real table, as the layer below cannot
    // read our `File`.
    static const sqlite3_io_methods* Methods(sqlite3_file* file) { return RealOf(file)->pMethods; }

    static int Close(sqlite3_file* file) {
        const int result = Methods(file)->xClose(RealOf(file));
        // Undoes the placement new of `Open`. The memory itself belongs to SQLite and is not freed
        // here.
        Of(file).~File();
        return result;
    }
    static int Read(sqlite3_file* file, void* bytes, int amount, sqlite3_int64 offset) {
        return Methods(file)->xRead(RealOf(file), bytes, amount, offset);
    }
    static int Write(sqlite3_file* file, const void* bytes, int amount, sqlite3_int64 offset) {
        return Of(file).disk->Write(Of(file), bytes, amount, offset);
    }
    static int Truncate(sqlite3_file* file, sqlite3_int64 size) {
        return Of(file).disk->Truncate(Of(file), size);
    }
    static int Sync(sqlite3_file* file, int flags) { return Of(file).disk->Sync(Of(file), flags); }
    static int FileSize(sqlite3_file* file, sqlite3_int64* size) {
        return Methods(file)->xFileSize(RealOf(file), size);
    }
    static int Lock(sqlite3_file* file, int level) { return Methods(file)->xLock(RealOf(file), level); }
    static int Unlock(sqlite3_file* file, int level) { return Methods(file)->xUnlock(RealOf(file), level); }
    static int CheckReservedLock(sqlite3_file* file, int* out) {
        return Methods(file)->xCheckReservedLock(RealOf(file), out);
    }
    static int FileControl(sqlite3_file* file, int operation, void* argument) {
        return Methods(file)->xFileControl(RealOf(file), operation, argument);
    }
    static int SectorSize(sqlite3_file* file) { return Methods(file)->xSectorSize(RealOf(file)); }
    static int DeviceCharacteristics(sqlite3_file* file) {
        return Methods(file)->xDeviceCharacteristics(RealOf(file));
    }
    static int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
        return Methods(file)->xShmMap(RealOf(file), region, size, extend, out);
    }
    static int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
        return Methods(file)->xShmLock(RealOf(file), offset, count, flags);
    }
    static void ShmBarrier(sqlite3_file* file) { Methods(file)->xShmBarrier(RealOf(file)); }
    static int ShmUnmap(sqlite3_file* file, int deleteFlag) {
        return Methods(file)->xShmUnmap(RealOf(file), deleteFlag);
    }
    static int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
        return Methods(file)->xFetch(RealOf(file), offset, amount, out);
    }
    static int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* at) {
        return Methods(file)->xUnfetch(RealOf(file), offset, at);
    }

    // Version 3 tells SQLite that the shared memory and fetch methods are there too. The entries
    // follow the order of SQLite's struct.
    static constexpr sqlite3_io_methods kMethods = {
        3,
        Close,
        Read,
        Write,
        Truncate,
        Sync,
        FileSize,
        Lock,
        Unlock,
        CheckReservedLock,
        FileControl,
        SectorSize,
        DeviceCharacteristics,
        ShmMap,
        ShmLock,
        ShmBarrier,
        ShmUnmap,
        Fetch,
        Unfetch,
    };
};

TestDisk::TestDisk() : _real(sqlite3_vfs_find(nullptr)), _vfs(new sqlite3_vfs(*_real)) {
    sqlite3_initialize();
    _vfs->zName = "glimmora-test-disk";
    // SQLite allocates this much for each file. If `File` took 64 bytes and the real one 120, it
    // would be 184.
    _vfs->szOsFile = static_cast<int>(sizeof(File)) + _real->szOsFile;
    _vfs->pAppData = this;
    // The copied link was the real layer's place in SQLite's list; registering sets a new one.
    _vfs->pNext = nullptr;
    _vfs->xOpen = &TestDisk::Open;
    _vfs->xDelete = &TestDisk::Delete;
    // The others take the layer that they belong to.
    _vfs->xAccess = [](sqlite3_vfs* vfs, const char* name, int flags, int* out) {
        return DiskOf(vfs)->_real->xAccess(DiskOf(vfs)->_real, name, flags, out);
    };
    _vfs->xFullPathname = [](sqlite3_vfs* vfs, const char* name, int size, char* out) {
        return DiskOf(vfs)->_real->xFullPathname(DiskOf(vfs)->_real, name, size, out);
    };
    // The 1 makes this the default layer, so connections that name none come here.
    if (sqlite3_vfs_register(_vfs, 1) != SQLITE_OK) throw std::runtime_error("The test disk is not taken.");
    // There is one `current`, so two disks must not live at the same time: the second would
    // replace the first, and the end of either clears it.
    current = this;
    PrefsJournal::SetRoomProbe([](const char*) -> std::optional<std::uint64_t> {
        const std::lock_guard lock(current->_mutex);
        return current->_room;
    });
}

TestDisk::~TestDisk() {
    // The probe reads through `current`, so it is taken away before that is cleared.
    PrefsJournal::SetRoomProbe(nullptr);
    current = nullptr;
    sqlite3_vfs_unregister(_vfs);
    // Registering a known layer again is allowed and makes it the default once more.
    sqlite3_vfs_register(_real, 1);
    delete _vfs;
}

int TestDisk::Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    TestDisk* disk = DiskOf(vfs);
    // SQLite passes a null name for some temporary files. They get an empty path, which keeps them
    // out of the books and free of the limits.
    File* ours = new (file) File{{nullptr}, disk, name ? name : ""};
    const int result = disk->_real->xOpen(disk->_real, name, ours->Real(), flags, outFlags);
    if (result != SQLITE_OK || !ours->Real()->pMethods) {
        // An open that failed may still have set the methods, and then the file has to be closed.
        if (ours->Real()->pMethods) ours->Real()->pMethods->xClose(ours->Real());
        ours->~File();
        // Null methods tell SQLite that there is nothing to close.
        file->pMethods = nullptr;
        return result == SQLITE_OK ? SQLITE_CANTOPEN : result;
    }
    file->pMethods = &File::kMethods;
    if (!ours->path.empty()) {
        // Counting from the size found at opening means that rewriting old content takes no room.
        sqlite3_int64 size = 0;
        ours->Real()->pMethods->xFileSize(ours->Real(), &size);
        const std::lock_guard lock(disk->_mutex);
        disk->_sizes[ours->path] = size;
    }
    return SQLITE_OK;
}

int TestDisk::Delete(sqlite3_vfs* vfs, const char* name, int syncDirectory) {
    TestDisk* disk = DiskOf(vfs);
    const int result = disk->_real->xDelete(disk->_real, name, syncDirectory);
    if (result == SQLITE_OK) disk->Forget(name);
    return result;
}

// Gives the file's bytes back to the room, and drops its synced copy so that a later power cut
// does not bring it back. With 1000 bytes left, deleting a file of 8192 leaves 9192.
void TestDisk::Forget(const std::string& path) {
    const std::lock_guard lock(_mutex);
    if (const auto size = _sizes.find(path); size != _sizes.end()) {
        if (_room) *_room += static_cast<std::uint64_t>(size->second);
        _sizes.erase(size);
    }
    _synced.erase(path);
}

int TestDisk::Write(File& file, const void* bytes, int amount, std::int64_t offset) {
    if (!file.path.empty()) {
        std::unique_lock lock(_mutex);
        if (!_holding.empty() && std::filesystem::path(file.path).filename() == _holding) {
            // Counted before the wait so that `WaitForAHeldWrite` can see it. The wait gives up
            // the mutex, so other files can go on and `Release` can get in.
            ++_held;
            _changed.notify_all();
            _changed.wait(lock, [&] { return _holding.empty(); });
        }
        // Tested after the hold, so a write can be held, set to fail, and then released into the
        // failure.
        if (!_failing.empty() && std::filesystem::path(file.path).filename() == _failing)
            return SQLITE_IOERR_WRITE;
        const std::int64_t size = _sizes[file.path];
        // Just the part past the known end takes room. In a file of 4096 bytes, 4096 more at
        // offset 4096 take 4096, while 1024 at offset 2048 take none.
        const auto grows = static_cast<std::uint64_t>(std::max<std::int64_t>(0, offset + amount - size));
        // The write is refused whole, with the file and the room left as they were.
        if (_room && grows > *_room) return SQLITE_FULL;
        if (_room) *_room -= grows;
        _sizes[file.path] = std::max(size, offset + amount);
    }
    // The mutex is free again here, so the real write does not hold up the other files.
    return file.Real()->pMethods->xWrite(file.Real(), bytes, amount, offset);
}

int TestDisk::Truncate(File& file, std::int64_t size) {
    const int result = file.Real()->pMethods->xTruncate(file.Real(), size);
    if (result != SQLITE_OK || file.path.empty()) return result;
    const std::lock_guard lock(_mutex);
    std::int64_t& known = _sizes[file.path];
    // Cutting 8192 bytes to 4096 gives 4096 back. A larger size changes neither the room nor the
    // known size.
    if (_room && size < known) *_room += static_cast<std::uint64_t>(known - size);
    known = std::min(known, size);
    return result;
}

int TestDisk::Sync(File& file, int flags) {
    const int result = file.Real()->pMethods->xSync(file.Real(), flags);
    if (result != SQLITE_OK || file.path.empty()) return result;
    const std::lock_guard lock(_mutex);
    // Counted by file name without its folder, whether or not copies are kept.
    ++_syncs[std::filesystem::path(file.path).filename().string()];
    if (!_keeping) return result;
    // The copy is read back from the real file after its sync has succeeded. It replaces the one
    // before, so later writes are missing from it until the next sync.
    sqlite3_int64 size = 0;
    file.Real()->pMethods->xFileSize(file.Real(), &size);
    std::string content(static_cast<std::size_t>(size), '\0');
    if (size > 0) file.Real()->pMethods->xRead(file.Real(), content.data(), static_cast<int>(size), 0);
    _synced[file.path] = std::move(content);
    return result;
}

void TestDisk::FailWritesTo(std::string fileName) {
    // The name is compared without its folder, and an empty one fails nothing.
    const std::lock_guard lock(_mutex);
    _failing = std::move(fileName);
}

void TestDisk::StopFailing() {
    const std::lock_guard lock(_mutex);
    _failing.clear();
}

void TestDisk::HoldWritesTo(std::string fileName) {
    const std::lock_guard lock(_mutex);
    _holding = std::move(fileName);
    // Starts the count anew, so that a write held earlier does not satisfy the next wait.
    _held = 0;
}

void TestDisk::Release() {
    const std::lock_guard lock(_mutex);
    // The empty name is what held writes wait for; the notification makes them test it.
    _holding.clear();
    _changed.notify_all();
}

bool TestDisk::WaitForAHeldWrite() {
    std::unique_lock lock(_mutex);
    // Returns at once when a write is already held, and gives false after 20 seconds without one.
    return _changed.wait_for(lock, std::chrono::seconds(20), [&] { return _held > 0; });
}

void TestDisk::SetRoom(std::optional<std::uint64_t> bytes) {
    const std::lock_guard lock(_mutex);
    // This is the room left from now on, not a total that includes existing files. No value lifts
    // the limit.
    _room = bytes;
}

std::uint64_t TestDisk::Room() const {
    const std::lock_guard lock(_mutex);
    return _room.value_or(UINT64_MAX);
}

void TestDisk::KeepWhatIsSynced() {
    const std::lock_guard lock(_mutex);
    // Syncs from before this call have left no copy.
    _keeping = true;
}

void TestDisk::CutPowerInto(const std::filesystem::path& folder) const {
    const std::lock_guard lock(_mutex);
    std::filesystem::create_directories(folder);
    for (const auto& [path, content] : _synced) {
        // Writes each file by its bare name, so paths that differ only in their folder would share
        // one file here.
        std::ofstream out(folder / std::filesystem::path(path).filename(), std::ios::binary);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
    }
}

int TestDisk::Syncs(const std::string& fileName) const {
    const std::lock_guard lock(_mutex);
    const auto found = _syncs.find(fileName);
    return found == _syncs.end() ? 0 : found->second;
}

}  // namespace glimmora
