#include "engine/platform/folder_lock.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <sys/file.h>

#include "engine/base/log.h"
#include "engine/platform/files.h"

namespace glimmora {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    try {
        // Synced, or a power cut could take the folder with all that was saved in it.
        Files::MakeFolder(folder);
    } catch (const std::system_error& error) {
        Log::Error("Cannot make the data folder {}: {}", folder.string(), error.code().message());
        return;
    }

    // The folder itself is locked, which works even where no file can be written.
    _folder.emplace(folder, O_RDONLY | O_DIRECTORY);
    if (_folder->IsOpen() && flock(_folder->Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("Another copy of the game is already running on " + folder.string() + ".");
    }
}

}  // namespace glimmora
