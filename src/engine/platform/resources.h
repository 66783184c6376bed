#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"

namespace glimmora {

/// A resource is missing or cannot be understood. The message names it.
class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The designers' data, by path below the resources folder, extension included.
namespace Resources {

/// Beside the program, or in the prefix it is installed in.
std::filesystem::path Root();
/// Uses another folder in its place.
void SetRoot(std::filesystem::path folder);

/// Where a resource lies on disk. Throws `ResourceError` when it is missing, as do the readers.
std::filesystem::path Locate(std::string_view path);
bool Exists(std::string_view path);
/// One larger than `Files::kMaxStartBytes`, far more than any resource holds, is taken for damage.
std::string ReadText(std::string_view path);
Json ReadJson(std::string_view path);
/// The paths of the files in a folder, sorted; none when the folder is missing.
std::vector<std::string> List(std::string_view folder);

}  // namespace Resources
}  // namespace glimmora
