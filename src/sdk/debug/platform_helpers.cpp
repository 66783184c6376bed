/*
 * Reads the version from the analytics client; a missing client and an empty answer give the same
 * result, and only the logged line tells them apart.
 */
#include "sdk/debug/platform_helpers.h"

#include "clients/clients.h"
#include "engine/base/log.h"

namespace glimmora {

std::string FirebaseHelper::GetFirebaseSdkVersion() {
    const auto& client = Clients::Installed().analytics;
    if (std::string version = client ? client->Version() : ""; !version.empty()) return version;
    Log::Info(client ? "❌ Impossible de trouver la propriété SdkVersion"
                     : "❌ Impossible de trouver Firebase.VersionInfo");
    return "Unknown";
}

}  // namespace glimmora
