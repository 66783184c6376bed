/*
 * Finds and reads data files below one root folder, which is chosen at first use and shared by the
 * functions here. Reading goes from `ReadJson` through `ReadText` and `Locate` to `Exists`, and a
 * missing, unreadable or malformed file ends in a `ResourceError` that names it.
 */
#include "engine/platform/resources.h"

#include <algorithm>
#include <system_error>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/base/parse_json.h"
#include "engine/platform/files.h"

namespace glimmora::Resources {
namespace {

namespace fs = std::filesystem;

fs::path& RootFolder() {
    static fs::path root = [] {
        std::error_code ignored;
        // Should the link not be readable, the path is empty and both candidates become relative
        // to the working directory.
        const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
        const fs::path beside = programFolder / "resources";
        const fs::path installed = programFolder.parent_path() / "share" / "glimmora";
        // The folder beside the program wins when both exist, and also when neither does. For
        // /usr/bin/game the other candidate is /usr/share/glimmora.
        return !fs::is_directory(beside, ignored) && fs::is_directory(installed, ignored) ? installed
                                                                                          : beside;
    }();
    return root;
}

}  // namespace

fs::path Root() {
    return RootFolder();
}

void SetRoot(fs::path folder) {
    RootFolder() = std::move(folder);
}

fs::path Locate(std::string_view path) {
    if (!Exists(path)) {
        throw ResourceError(fmt::format("The resource \"{}\" is missing from {}.", path, Root().string()));
    }
    return Root() / path;
}

bool Exists(std::string_view path) {
    std::error_code ignored;
    return fs::is_regular_file(Root() / path, ignored);
}

std::string ReadText(std::string_view path) {
    const fs::path file = Locate(path);
    try {
        // An empty result falls through to the last throw, which has no system error to quote.
        if (std::optional<std::string> text = Files::Read(file, Files::kMaxStartBytes))
            return *std::move(text);
    } catch (const std::system_error& error) {
        throw ResourceError(
            fmt::format("The resource \"{}\" cannot be read: {}", path, error.code().message()));
    }
    throw ResourceError(fmt::format("The resource \"{}\" cannot be read.", path));
}

Json ReadJson(std::string_view path) {
    try {
        return ParseJson(ReadText(path));
    } catch (const JsonError& error) {
        throw ResourceError(fmt::format("The resource \"{}\" is not JSON: {}", path, error.what()));
    }
}

std::vector<std::string> List(std::string_view folder) {
    std::vector<std::string> paths;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(Root() / folder, ignored)) {
        // The folder is put back in front, so that a listed path can be passed to `ReadText` as it
        // is.
        if (entry.is_regular_file(ignored)) paths.push_back(fs::path(folder) / entry.path().filename());
    }
    // Directory order is unspecified. Names compare character by character, so "level10" comes
    // before "level2".
    std::ranges::sort(paths);
    return paths;
}

}  // namespace glimmora::Resources
