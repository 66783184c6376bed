#pragma once

#include <memory>

#include "clients/ads/admob_client.h"
#include "clients/ads/amazon_client.h"
#include "clients/ads/consent_client.h"
#include "clients/ads/max_client.h"
#include "clients/ads/nefta_client.h"
#include "clients/analytics_client.h"
#include "clients/attribution_client.h"
#include "clients/crash_client.h"
#include "clients/endpoints.h"
#include "clients/legacy_preferences_client.h"
#include "clients/notification_client.h"
#include "clients/remote_config_client.h"
#include "clients/review_client.h"

namespace glimmora {

/// One client per outside service.
struct ClientSet {
    std::shared_ptr<IAnalyticsClient> analytics;
    std::shared_ptr<ICrashClient> crash;
    std::shared_ptr<IRemoteConfigClient> remoteConfig;
    std::shared_ptr<IAttributionClient> attribution;
    std::shared_ptr<IReviewClient> review;
    std::shared_ptr<ILegacyPreferencesClient> legacyPreferences;
    std::shared_ptr<INotificationClient> notifications;
    std::shared_ptr<IMaxClient> max;
    std::shared_ptr<IAdMobClient> adMob;
    std::shared_ptr<IConsentClient> consent;
    std::shared_ptr<IAmazonClient> amazon;
    std::shared_ptr<INeftaClient> nefta;

    Endpoints endpoints;
};

/// The clients of this run. They are installed before the first scene is loaded and stay to the end; asking
/// for one that was not installed throws.
namespace Clients {

/// For the application to fill.
ClientSet& Installed();

IAnalyticsClient& Analytics();
ICrashClient& Crash();
IRemoteConfigClient& RemoteConfig();
IAttributionClient& Attribution();
IReviewClient& Review();
ILegacyPreferencesClient& LegacyPreferences();
INotificationClient& Notifications();
IMaxClient& Max();
IAdMobClient& AdMob();
IConsentClient& Consent();
IAmazonClient& Amazon();
INeftaClient& Nefta();

}  // namespace Clients
}  // namespace glimmora
