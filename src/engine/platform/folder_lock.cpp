#include "engine/platform/folder_lock.h"

#include <cerrno>
#include <stdexcept>

#include <sys/file.h>

#include "engine/base/log.h"

namespace glimmora {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Error("Cannot make the data folder {}: {}", folder.string(), error.message());
        return;
    }

    // The folder itself is locked, which works even where no file can be written.
    _folder.emplace(folder, O_RDONLY | O_DIRECTORY);
    if (_folder->IsOpen() && flock(_folder->Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("Another copy of the game is already running on " + folder.string() + ".");
    }
}

}  // namespace glimmora
