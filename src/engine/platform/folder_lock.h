#pragma once

#include <filesystem>
#include <optional>

#include "engine/platform/descriptor.h"

namespace glimmora {

/// Keeps a second copy of the game out of the data folder, until this goes or the process dies.
class FolderLock {
public:
    /// Makes the folder, and throws when another copy holds it. A folder that cannot be made or opened is
    /// only reported: the game can be played without saving.
    explicit FolderLock(const std::filesystem::path& folder);

private:
    std::optional<Descriptor> _folder;
};

}  // namespace glimmora
