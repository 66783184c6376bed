/*
 * Holds the one set of clients for the whole program and hands each out by reference. Every
 * accessor looks its slot up anew through `Installed` and passes it to `Require`, so a client put
 * in the set is found by the next call, and an empty slot ends in an exception instead of a null
 * reference.
 */
#include "clients/clients.h"

#include <fmt/core.h>

namespace glimmora::Clients {
namespace {

// The reference shares no ownership: it stays good only while the set, or someone else, holds the
// client.
template <class Client>
Client& Require(const std::shared_ptr<Client>& client, std::string_view name) {
    if (!client) throw std::logic_error(fmt::format("No {} client is installed", name));
    return *client;
}

}  // namespace

ClientSet& Installed() {
    // Built on the first call, so it is ready even for code that runs during static
    // initialization.
    static ClientSet clients;
    return clients;
}

IAnalyticsClient& Analytics() {
    return Require(Installed().analytics, "analytics");
}

ICrashClient& Crash() {
    return Require(Installed().crash, "crash");
}

IRemoteConfigClient& RemoteConfig() {
    return Require(Installed().remoteConfig, "remote configuration");
}

IAttributionClient& Attribution() {
    return Require(Installed().attribution, "attribution");
}

IReviewClient& Review() {
    return Require(Installed().review, "review");
}

ILegacyPreferencesClient& LegacyPreferences() {
    return Require(Installed().legacyPreferences, "legacy preferences");
}

INotificationClient& Notifications() {
    return Require(Installed().notifications, "notification");
}

IMaxClient& Max() {
    return Require(Installed().max, "MAX");
}

IAdMobClient& AdMob() {
    return Require(Installed().adMob, "AdMob");
}

IConsentClient& Consent() {
    return Require(Installed().consent, "consent");
}

IAmazonClient& Amazon() {
    return Require(Installed().amazon, "Amazon");
}

INeftaClient& Nefta() {
    return Require(Installed().nefta, "Nefta");
}

}  // namespace glimmora::Clients
