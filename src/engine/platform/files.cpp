/*
 * Reads, replaces, renames and syncs files through POSIX calls, in an order that keeps the old
 * content until the new is complete. A replacement goes into a draft beside the file, which is
 * synced and renamed over it; then the folder is synced, so that the new name lasts too. Failures
 * of the system calls arrive in errno and are thrown with the path. The folder observer is the one
 * piece of shared state, guarded by a mutex.
 */
#include "engine/platform/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <mutex>
#include <system_error>
#include <vector>

#include <sys/stat.h>

#include "engine/platform/descriptor.h"

namespace glimmora::Files {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowLastError(const char* action, const fs::path& file) {
    // Saved before the message is built, as the allocations for it may change errno.
    const int error = errno;
    throw std::system_error(error, std::generic_category(),
                            std::string("Cannot ") + action + " " + file.string());
}

/// Whatever is there by that name, a broken link included. When it cannot be told, renaming fails and says
/// why.
bool IsThere(const fs::path& name) {
    std::error_code unknown;
    const fs::file_type type = fs::symlink_status(name, unknown).type();
    return type != fs::file_type::not_found && type != fs::file_type::none;
}

std::mutex observerMutex;
std::function<void(const fs::path&)> folderObserver;

/// The folder that holds `path`, "." for a bare name.
fs::path Holder(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

fs::path Draft(const fs::path& file) {
    // In the same folder, and so on the same file system as a rule, which a rename needs:
    // "save.json" is drafted as "save.json.new".
    return fs::path(file) += ".new";
}

bool WriteToDisk(const fs::path& file, std::string_view content) {
    // O_TRUNC empties a draft left by an earlier, interrupted attempt.
    const Descriptor output(file, O_WRONLY | O_CREAT | O_TRUNC);
    if (!output.IsOpen()) return false;
    while (!content.empty()) {
        const ssize_t count = write(output.Number(), content.data(), content.size());
        if (count < 0 && errno != EINTR) return false;
        // A write may take only a part: if 4 of 10 bytes went out, the next round starts at the
        // fifth. An interrupted one removes nothing and is repeated.
        if (count > 0) content.remove_prefix(static_cast<std::size_t>(count));
    }
    // The content must be on the disk before the caller renames the draft, or a power cut could
    // leave the new name with incomplete content.
    return fsync(output.Number()) == 0;
}

}  // namespace

const char* NotAFile(const fs::path& name) {
    using enum fs::file_type;
    std::error_code failed;
    // This follows links, so a link to a regular file passes as a file; the check below looks at
    // the link itself.
    const fs::file_type type = fs::status(name, failed).type();
    // Such a link would pass for nothing, yet nothing can be made in its place.
    if (std::error_code unknown; (type == not_found || failed.value() == ELOOP) &&
                                 fs::symlink_status(name, unknown).type() == symlink) {
        return type == not_found ? "a link to nothing" : "a loop of links";
    }
    if (failed || type == regular || type == not_found) return nullptr;
    return type == directory ? "a folder" : type == fifo ? "a pipe" : "a device or a socket";
}

std::optional<std::string> Read(const fs::path& file, std::size_t maxBytes) {
    const Descriptor input(file, O_RDONLY);
    if (!input.IsOpen()) {
        if (errno == ENOENT) return std::nullopt;
        ThrowLastError("read", file);
    }

    // A file says its size; a pipe, or a file that grows meanwhile, is stopped by the loop.
    struct stat status {};
    if (fstat(input.Number(), &status) == 0 && S_ISREG(status.st_mode) &&
        static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        errno = EFBIG;
        ThrowLastError("read", file);
    }

    std::string content;
    std::array<char, BUFSIZ> buffer;
    // Zero means the end of the file. An interrupted read gives -1 with EINTR, which keeps the
    // loop going without adding anything.
    while (const ssize_t count = read(input.Number(), buffer.data(), buffer.size())) {
        if (count < 0 && errno != EINTR) ThrowLastError("read", file);
        if (count > 0) content.append(buffer.data(), static_cast<std::size_t>(count));
        // Checked after each piece, so the content outgrows the limit by one buffer at most before
        // this fails. Exactly `maxBytes` is still accepted.
        if (content.size() > maxBytes) {
            errno = EFBIG;
            ThrowLastError("read", file);
        }
    }
    return content;
}

void Replace(const fs::path& file, std::string_view content) {
    const fs::path folder = Holder(file);
    try {
        MakeFolder(folder);
    } catch (const std::system_error&) {
        // Writing fails as well then, and says why.
    }

    const fs::path draft = Draft(file);
    if (WriteToDisk(draft, content) && rename(draft.c_str(), file.c_str()) == 0) {
        // A throw from here comes after the rename, so the file already holds the new content;
        // only its lasting through a power cut is in doubt.
        SyncFolder(folder);
        return;
    }

    // Kept aside because `unlink` may set errno too, and the first failure is the one to report.
    const int error = errno;
    unlink(draft.c_str());
    errno = error;
    ThrowLastError("write", file);
}

void RemoveDraft(const fs::path& file) {
    // What cannot be removed is written over by the next `Replace`, or fails it, which says why.
    unlink(Draft(file).c_str());
}

bool MakeFolder(const fs::path& folder) {
    std::vector<fs::path> missing;
    for (fs::path at = folder; !IsThere(at); at = Holder(at)) {
        missing.push_back(at);
        // "/" and "." are their own holders, so the climb has to end there.
        if (at == Holder(at)) break;
    }
    // Something has that name already. Links are followed here, so a link to a folder will do,
    // while a file fails with ENOTDIR.
    if (std::error_code unknown; missing.empty() && !fs::is_directory(folder, unknown)) {
        errno = unknown ? unknown.value() : ENOTDIR;
        ThrowLastError("make the folder", folder);
    }
    // Outermost first: for "a/b/c" where only "a" exists, the list is "a/b/c", "a/b", so "a/b" is
    // made and "a" synced, then "a/b/c" is made and "a/b" synced.
    for (auto made = missing.rbegin(); made != missing.rend(); ++made) {
        // EEXIST passes, as another process may have been quicker. A trailing slash causes it too:
        // "a/b/" lists "a/b" as its holder, so the second `mkdir` finds the folder made by the
        // first.
        if (mkdir(made->c_str(), 0777) != 0 && errno != EEXIST) ThrowLastError("make the folder", *made);
        SyncFolder(Holder(*made));
    }
    return !missing.empty();
}

void SyncFolder(const fs::path& folder) {
    const Descriptor opened(folder, O_RDONLY | O_DIRECTORY);
    if (!opened.IsOpen()) ThrowLastError("sync the folder", folder);
    if (fsync(opened.Number()) != 0) {
        // Some file systems have no way to sync a folder, and then there is nothing more to do.
        if (errno == EINVAL || errno == ENOTSUP || errno == ENOSYS) return;
        ThrowLastError("sync the folder", folder);
    }
    // Held during the call, so an observer must not sync a folder or replace the observer itself:
    // the mutex is not recursive and would block for ever.
    const std::lock_guard lock(observerMutex);
    if (folderObserver) folderObserver(folder);
}

void OnFolderSynced(std::function<void(const fs::path&)> observer) {
    const std::lock_guard lock(observerMutex);
    folderObserver = std::move(observer);
}

fs::path SetAside(const fs::path& file, std::span<const std::string_view> companionSuffixes) {
    const auto companion = [](fs::path name, std::string_view suffix) { return name += suffix; };
    const auto taken = [&](const fs::path& name) {
        // A name is also taken when only a companion of it exists, so that the whole set can share
        // one number. With the suffix "-wal", an existing "save.db.damaged-wal" sends "save.db" on
        // to "save.db.damaged-2".
        return IsThere(name) || std::ranges::any_of(companionSuffixes, [&](std::string_view suffix) {
                   return IsThere(companion(name, suffix));
               });
    };
    const std::string stem = file.string() + ".damaged";
    fs::path aside = stem;
    for (int number = 2; taken(aside); ++number) aside = stem + "-" + std::to_string(number);
    // The file goes first; if a companion then fails to follow, the exception leaves the file
    // under its new name.
    if (rename(file.c_str(), aside.c_str()) != 0) ThrowLastError("set aside", file);
    for (const std::string_view suffix : companionSuffixes) {
        const fs::path from = companion(file, suffix);
        if (IsThere(from) && rename(from.c_str(), companion(aside, suffix).c_str()) != 0)
            ThrowLastError("set aside", from);
    }
    return aside;
}

}  // namespace glimmora::Files
