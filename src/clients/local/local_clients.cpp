/*
 * Fills the installed client set with the local clients, each made from its own section of the
 * services file. Those that record what they are told also get an outbox of their own name, all
 * with the same size limit.
 */
#include "clients/local/local_clients.h"

#include <algorithm>

#include "clients/clients.h"
#include "clients/local/ads/local_admob.h"
#include "clients/local/ads/local_amazon.h"
#include "clients/local/ads/local_consent.h"
#include "clients/local/ads/local_max.h"
#include "clients/local/ads/local_nefta.h"
#include "clients/local/client_thread.h"
#include "clients/local/local_analytics.h"
#include "clients/local/local_attribution.h"
#include "clients/local/local_crash_reports.h"
#include "clients/local/local_legacy_preferences.h"
#include "clients/local/local_notifications.h"
#include "clients/local/local_remote_config.h"
#include "clients/local/local_review.h"

namespace glimmora {
namespace {

// 1,048,576 bytes, for a services file that sets no limit.
constexpr int kDefaultOutboxBytes = 1 << 20;

}  // namespace

void InstallLocalClients(const Json& services) {
    const JsonRecord file(services);
    // The limit is read once and held by the lambda, so each outbox gets the full amount rather
    // than a share of it. A negative setting becomes 0.
    const auto outbox = [limit = file.Child("outbox").Get("max_bytes", kDefaultOutboxBytes)](
                            const char* name) { return Outbox(name, std::max(limit, 0)); };
    ClientThread::SetFreeRunning(file.Get<bool>("free_running_threads"));

    // This is the set itself and not a copy, and it is filled step by step: when a section throws,
    // the clients assigned before it are already in place.
    ClientSet& clients = Clients::Installed();
    clients.analytics = std::make_shared<LocalAnalytics>(file.Child("analytics"), outbox("analytics"));
    // Takes no section, so the services file can set only the size of its outbox.
    clients.crash = std::make_shared<LocalCrashReports>(outbox("crash"));
    clients.remoteConfig = std::make_shared<LocalRemoteConfig>(file.Child("remote_config"));
    clients.attribution =
        std::make_shared<LocalAttribution>(file.Child("attribution"), outbox("attribution"));
    clients.notifications =
        std::make_shared<LocalNotifications>(file.Child("notifications"), outbox("notifications"));
    clients.endpoints = Endpoints::FromJson(file.Child("endpoints"));
    clients.review = std::make_shared<LocalReview>(file.Child("review"));
    clients.legacyPreferences = std::make_shared<LocalLegacyPreferences>(file.Child("legacy_preferences"));
    // This client and the next read the common "ads" section besides their own.
    clients.max = std::make_shared<LocalMax>(file.Child("max"), file.Child("ads"));
    clients.adMob = std::make_shared<LocalAdMob>(file.Child("admob"), file.Child("ads"));
    clients.consent = std::make_shared<LocalConsent>(file.Child("consent"));
    clients.amazon = std::make_shared<LocalAmazon>(file.Child("amazon"));
    clients.nefta = std::make_shared<LocalNefta>(file.Child("nefta"));
}

}  // namespace glimmora
