#include "engine/platform/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include <sys/stat.h>

#include "engine/platform/descriptor.h"

namespace glimmora::Files {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowLastError(const char* action, const fs::path& file) {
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

bool WriteToDisk(const fs::path& file, std::string_view content) {
    const Descriptor output(file, O_WRONLY | O_CREAT | O_TRUNC);
    if (!output.IsOpen()) return false;
    while (!content.empty()) {
        const ssize_t count = write(output.Number(), content.data(), content.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) content.remove_prefix(static_cast<std::size_t>(count));
    }
    return fsync(output.Number()) == 0;
}

}  // namespace

const char* NotAFile(const fs::path& name) {
    using enum fs::file_type;
    std::error_code failed;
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
    while (const ssize_t count = read(input.Number(), buffer.data(), buffer.size())) {
        if (count < 0 && errno != EINTR) ThrowLastError("read", file);
        if (count > 0) content.append(buffer.data(), static_cast<std::size_t>(count));
        if (content.size() > maxBytes) {
            errno = EFBIG;
            ThrowLastError("read", file);
        }
    }
    return content;
}

void Replace(const fs::path& file, std::string_view content) {
    std::error_code ignored;  // Writing fails as well then, and says why.
    fs::create_directories(file.parent_path(), ignored);

    const fs::path draft = fs::path(file) += ".new";
    if (WriteToDisk(draft, content) && rename(draft.c_str(), file.c_str()) == 0) return;

    const int error = errno;
    unlink(draft.c_str());
    errno = error;
    ThrowLastError("write", file);
}

fs::path SetAside(const fs::path& file, std::span<const std::string_view> companionSuffixes) {
    const auto companion = [](fs::path name, std::string_view suffix) { return name += suffix; };
    const auto taken = [&](const fs::path& name) {
        return IsThere(name) || std::ranges::any_of(companionSuffixes, [&](std::string_view suffix) {
                   return IsThere(companion(name, suffix));
               });
    };
    const std::string stem = file.string() + ".damaged";
    fs::path aside = stem;
    for (int number = 2; taken(aside); ++number) aside = stem + "-" + std::to_string(number);
    if (rename(file.c_str(), aside.c_str()) != 0) ThrowLastError("set aside", file);
    for (const std::string_view suffix : companionSuffixes) {
        const fs::path from = companion(file, suffix);
        if (IsThere(from) && rename(from.c_str(), companion(aside, suffix).c_str()) != 0)
            ThrowLastError("set aside", from);
    }
    return aside;
}

}  // namespace glimmora::Files
