/*
 * Reads the service addresses from a settings section and brings them to one form. The first
 * address that fails the check throws, so a caller gets either a complete set or none.
 */
#include "clients/endpoints.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/json_record.h"
#include "engine/platform/url.h"

namespace glimmora {
namespace {

std::string ReadAddress(const JsonRecord& section, std::string_view key) {
    std::string address = section.Get<std::string>(key);
    // An empty setting is allowed and skips the check, which it could not pass once a scheme was
    // put before it.
    if (address.empty()) return address;
    if (address.find("://") == std::string::npos) address.insert(0, "https://");
    // Removes one slash only, and does so before parsing, so that the checked text is the returned
    // text.
    if (address.ends_with('/')) address.pop_back();

    const std::optional<Url> url = Url::Parse(address);
    if (!url || !url->IsSafeToAsk() || !url->query.empty() || !url->fragment.empty()) {
        throw std::invalid_argument(fmt::format(
            "The setting endpoints.{} must be a host, an https address, or an http address on this computer.",
            key));
    }
    return address;
}

}  // namespace

Endpoints Endpoints::FromJson(const JsonRecord& section) {
    Endpoints endpoints;
    endpoints.device = ReadAddress(section, "device");
    endpoints.deviceApiKey = section.Get<std::string>("device_api_key");
    endpoints.probe = ReadAddress(section, "probe");
    endpoints.spreadsheets = ReadAddress(section, "spreadsheets");
    return endpoints;
}

}  // namespace glimmora
