#include "app/services_file.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/base/json_object_builder.h"
#include "engine/base/parse_json.h"
#include "engine/platform/files.h"
#include "engine/platform/resources.h"

namespace glimmora {
namespace {

Json ReadOverrides(const std::filesystem::path& file) {
    const auto failure = [&](std::string_view problem) {
        return std::runtime_error(fmt::format("The services file {} {}", file.string(), problem));
    };
    // A pipe is welcome, as in `--services <(...)`; the bound ends one that never does.
    const std::optional<std::string> text = Files::Read(file, Files::kMaxStartBytes);
    if (!text) throw failure("does not exist.");
    try {
        Json overrides = ParseJson(*text);
        if (!overrides.is_object()) throw failure("does not hold a JSON object.");
        return overrides;
    } catch (const JsonError& error) {
        throw failure(fmt::format("is not JSON: {}", error.what()));
    }
}

/// Merges objects member by member; anything else in `overrides`, an object over a plain value included,
/// replaces what stood there. The library's own merge throws when an object meets a plain value.
void MergeOver(Json& base, const Json& overrides) {
    JsonObjectBuilder members(base);
    for (const auto& [key, value] : overrides.items()) {
        Json& slot = members.Slot(key);
        if (slot.is_object() && value.is_object()) {
            MergeOver(slot, value);
        } else {
            slot = value;
        }
    }
}

}  // namespace

Json LoadServices(const std::filesystem::path& overrides) {
    Json services = Resources::ReadJson("services.json");
    if (!overrides.empty()) MergeOver(services, ReadOverrides(overrides));
    return services;
}

}  // namespace glimmora
