/*
 * Wipes what the game has stored on the device, and reads or sets the SDK's no-ads flag. The wipe
 * has a fixed order: the preferences are emptied and closed, the data folder is listed, its
 * entries are deleted one by one, and the host is told to quit.
 */
#include "sdk/debug/sdk_debug_options.h"

#include <filesystem>

#include "engine/base/log.h"
#include "engine/platform/host.h"
#include "engine/platform/prefs.h"
#include "sdk/norvik_sdk.h"

namespace glimmora::SdkDebugOptions {
namespace {

namespace fs = std::filesystem;

void Delete(const fs::path& path) {
    std::error_code error;
    // Asked before the removal, since afterwards there is nothing left to examine. A link to a
    // folder is logged as a file, because symlink_status looks at the link itself.
    const bool isFolder = fs::is_directory(fs::symlink_status(path, error));
    fs::remove_all(path, error);
    if (error) return Log::Error("Cannot delete {}: {}", path.string(), error.message());
    Log::Info("{} deleted at {}", isFolder ? "Folder" : "File", path.string());
}

}  // namespace

void ClearSave() {
    Prefs::DeleteAll();
    // Closed before its file goes, so that nothing the game still saves on its way out reaches the disk.
    Prefs::Close();
    Log::Info("The preferences were cleared");

    std::error_code error;
    // Copied into a vector first, as it is unspecified whether a directory_iterator notices
    // entries deleted while it runs. A folder that cannot be opened gives an empty list, and the
    // quit still follows.
    const std::vector<fs::path> entries(fs::directory_iterator(Host::DataFolder(), error),
                                        fs::directory_iterator());
    if (error) Log::Error("Cannot list {}: {}", Host::DataFolder().string(), error.message());
    for (const fs::path& entry : entries) Delete(entry);
    Host::Quit();
}

bool NoAds() {
    return NorvikSdk::Instance() && NorvikSdk::Instance()->HasNoAds();
}

void SetNoAds(bool noAds) {
    NorvikSdk::SetNoAds(noAds);
}

}  // namespace glimmora::SdkDebugOptions
