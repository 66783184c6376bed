/*
 * Creates the AdMob ads of each format and can gather consent, publishing the outcome as a task.
 * Interstitial and rewarded ads come in two loaders, one with price floors and one plain, and the
 * floor switch picks between them at creation. A switch changed later therefore affects only ads
 * created after it. Banners have a single implementation.
 */
#include "sdk/ads/admob/norvik_ad_provider_admob.h"

#include "sdk/ads/admob/admob_floor_loader.h"
#include "sdk/ads/admob/admob_preloading_loader.h"
#include "sdk/ads/admob/norvik_banner_admob.h"
#include "sdk/sdk_log.h"
#include "sdk/services/admob_consent_controller.h"

namespace glimmora {

NorvikAdProviderAdmob::NorvikAdProviderAdmob(const AdEnvironment& environment)
    : NorvikAdProvider(Mediation::ADMOB, environment) {
    SdkLog::Info("CONSTRUCTOR: NorvikAdProviderAdmob");
}

void NorvikAdProviderAdmob::InitializeAdmobConsent() {
    SdkLog::Info("Initializing Admob Consent...");
    const Completion<bool> completion;
    // The task is stored before gathering starts, so it is there even if the answer comes at once.
    // The callback holds its own copy of `completion`, which keeps it usable after this method
    // returns.
    _taskCompletion = completion.GetTask();
    // Permission that already stands lets waiting code go on without the gathering, which still
    // runs below to update the consent.
    if (AdmobConsentController::CanRequestAds()) completion.Succeed(true);

    SdkLog::Info("Google Mobile Ads gathering consent.");
    AdmobConsentController::GatherConsent([completion](const std::optional<std::string>& error) {
        error ? SdkLog::Warning("Failed to gather consent with error: {}", *error)
              : SdkLog::Info("Google Mobile Ads consent updated: {}", NameOf(Clients::Consent().Status()));
        if (error || AdmobConsentController::CanRequestAds()) completion.Succeed(true);
    });
}

std::unique_ptr<NorvikInterstitialAd> NorvikAdProviderAdmob::CreateInterstitial(const std::string& adUnit) {
    // Read once and used twice: the ids from `UnitsOf` and the loader chosen below must agree on
    // whether floors are in use.
    const bool withFloors = HasFloors(AdUnitType::INTERSTITIAL);
    const AdUnitIds units = UnitsOf(AdUnitType::INTERSTITIAL, adUnit, withFloors);
    if (withFloors) return std::make_unique<NorvikInterstitialAdmobDynamicFloor>(units, Environment());
    return std::make_unique<NorvikInterstitialAdmob>(units, Environment());
}

std::unique_ptr<NorvikBannerAd> NorvikAdProviderAdmob::CreateBanner(const std::string& adUnit) {
    const std::string amazonAdUnit = Environment().data.BannerAmazonAdUnit(GetMediation());
    return std::make_unique<NorvikBannerAdmob>(adUnit, amazonAdUnit, Environment());
}

std::unique_ptr<NorvikRewardedAd> NorvikAdProviderAdmob::CreateRewarded(const std::string& adUnit) {
    const bool withFloors = HasFloors(AdUnitType::REWARDED);
    const AdUnitIds units = UnitsOf(AdUnitType::REWARDED, adUnit, withFloors);
    if (withFloors) return std::make_unique<NorvikRewardedAdmobDynamicFloor>(units, Environment());
    return std::make_unique<NorvikRewardedAdmob>(units, Environment());
}

}  // namespace glimmora
