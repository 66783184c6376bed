#pragma once

#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// Whole files, handled so that a failure loses nothing. Failures throw `std::system_error`, with the path
/// in the message.
namespace glimmora::Files {

/// The most that a file read whole at the start may hold: far more than any real one, as much as an answer
/// from a server may, and little enough to read in a moment. A larger one is damage, or not the game's file
/// at all, and would hold the start and take as much memory.
inline constexpr std::size_t kMaxStartBytes = std::size_t{8} << 20;

/// Empty when there is no such file. One longer than `maxBytes` is not read, and fails with EFBIG.
std::optional<std::string> Read(const std::filesystem::path& file,
                                std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

/// What stands by that name where a file should, when it is none: "a folder", "a pipe" (which a reader would
/// wait on for ever), "a device or a socket", "a link to nothing" or "a loop of links". Null for a file, for
/// nothing, or when it cannot be told, as opening it then fails as well and says why.
const char* NotAFile(const std::filesystem::path& name);

/// Makes the file and its folders, or replaces it. Whatever happens it holds all of the old content or all
/// of the new, and once it returns, a power cut leaves the new.
void Replace(const std::filesystem::path& file, std::string_view content);

/// Removes the draft that a `Replace` of `file` cut short by a kill leaves beside it, if there is one.
void RemoveDraft(const std::filesystem::path& file);

/// Makes the folder and those above it that are missing, each synced into the one that holds it, so that a
/// power cut keeps them. False when it was there.
bool MakeFolder(const std::filesystem::path& folder);

/// Writes to the disk what the folder lists, so that a file made, renamed or removed in it stays so after a
/// power cut: syncing a file keeps its content, not its name. Throws when it cannot, unless the file system
/// has no way to.
void SyncFolder(const std::filesystem::path& folder);

/// Called with each folder that `SyncFolder` has synced, on the thread that synced it; a test's way to see
/// what no read can tell, as a folder reads the same before its sync. Null for none.
void OnFolderSynced(std::function<void(const std::filesystem::path&)> observer);

/// Renames a file that cannot be used to "<name>.damaged", numbered when that is taken, and returns that.
/// Each of its companions "<name><suffix>" that is there goes along as "<new name><suffix>".
std::filesystem::path SetAside(const std::filesystem::path& file,
                               std::span<const std::string_view> companionSuffixes = {});

}  // namespace glimmora::Files
