// The facade's ad operations.

#include <algorithm>

#include "sdk/norvik_sdk.h"
#include "sdk/sdk_log.h"
#include "sdk/start_up/sdk_start_up.h"

namespace glimmora {
namespace {

// The two results for "no answer" differ on purpose from any remaining time that
// `GetRemainTimeBeforeFirstSessionAd` can compute, since that one is never below zero.
constexpr float kNoCappingTime = -1000;
constexpr float kNoFirstSessionTime = -1;

void WarnOfMissing(std::string_view what) {
    SdkLog::Warning("{} is null, please check if the plugin is initialized", what);
}

// A non-null pointer is not enough, because the provider can still hold a banner object whose ad
// has been destroyed. The lookup goes through `NorvikBanner`, so it also logs when there is no
// provider.
bool HasLiveBanner() {
    const NorvikBannerAd* banner = NorvikSdk::NorvikBanner();
    return banner && !banner->IsDestroyed();
}

// The query comes in as a member pointer so that both readiness checks share the null test and the
// catch. A standard exception from the provider counts as "not available"; the caller never sees
// it.
bool IsAvailable(const NorvikAdProvider* provider, bool (NorvikAdProvider::*question)() const) {
    try {
        return provider && (provider->*question)();
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

// Each link can be absent: the start-up, its ad network step, or the provider in that step. Any
// gap ends in null, without a log line.
NorvikAdProvider* NorvikSdk::FindProvider() {
    const AdNetworkStartUp* network = StartUp() ? StartUp()->AdNetwork() : nullptr;
    return network ? network->Provider() : nullptr;
}

NorvikAdProvider* NorvikSdk::AdProvider() {
    NorvikAdProvider* provider = FindProvider();
    if (!provider) Log::Info("AdProvider is null, please initialize the SDK first");
    return provider;
}

NorvikBannerAd* NorvikSdk::NorvikBanner() {
    // `AdProvider` is asked first for its log message, then the silent `FindProvider` is used, so
    // one lookup logs at most once.
    return AdProvider() ? FindProvider()->NorvikBanner() : nullptr;
}

NorvikInterstitialAd* NorvikSdk::NorvikInterstitial() {
    return AdProvider() ? FindProvider()->NorvikInterstitial() : nullptr;
}

NorvikRewardedAd* NorvikSdk::NorvikRewarded() {
    return AdProvider() ? FindProvider()->NorvikRewarded() : nullptr;
}

// A non-null provider proves that `StartUp()` and `AdNetwork()` are non-null too, which is why
// both are dereferenced here without a check.
NorvikMonetizationEvent* NorvikSdk::GetNorvikMonetizationEvent() {
    return FindProvider() ? StartUp()->AdNetwork()->RevenueReporter() : nullptr;
}

// After a false result the caller may use `AdProvider()` without a null check. The facade is
// tested first, so the warning names the outermost thing that is missing.
bool NorvikSdk::HasSDKNullReference() {
    if (Instance() && AdProvider()) return false;
    WarnOfMissing(Instance() ? "AdProvider" : "Instance of NorvikSdk");
    return true;
}

bool NorvikSdk::IsAdsInitialized() const {
    return _startUp && _startUp->AdNetwork() && _startUp->AdNetwork()->IsInitialized();
}

bool NorvikSdk::IsRewardedAdReady() {
    return IsAvailable(FindProvider(), &NorvikAdProvider::IsRewardedAvailable);
}

bool NorvikSdk::IsInterstitialAdReady() {
    return IsAvailable(FindProvider(), &NorvikAdProvider::IsInterstitialAvailable);
}

void NorvikSdk::ShowBanner(bool bypassRemoteConfigRules) {
    if (!HasSDKNullReference() && HasLiveBanner()) return AdProvider()->ShowBanner(bypassRemoteConfigRules);

    // Without a live banner, the request is kept only while the network has not started; the flag
    // is captured by value for that later call. Once the network is up, for example after
    // `SetNoAds(true)` has destroyed the banner, only the warning below remains. That warning is
    // also logged when the request has just been kept.
    if (const NorvikSdk* sdk = Instance(); sdk && !sdk->IsAdsInitialized()) {
        OnAdProviderInitialized.Subscribe(*sdk, [bypassRemoteConfigRules](bool success) {
            if (success && AdProvider()) AdProvider()->ShowBanner(bypassRemoteConfigRules);
        });
    }
    WarnOfMissing("Banner instance");
}

void NorvikSdk::HideBanner() {
    if (HasSDKNullReference() || !HasLiveBanner()) return WarnOfMissing("Banner instance");
    AdProvider()->HideBanner();
}

bool NorvikSdk::ShowInterstitial(const std::string& placement, bool forceShow) {
    if (HasSDKNullReference() || !NorvikInterstitial()) {
        WarnOfMissing("Interstitial instance");
        return false;
    }
    // The strategy is asked here, before the provider, so a refused request never reaches the
    // provider. With `forceShow` the question is skipped, and the flag is passed on as well.
    if (!forceShow && !AdProvider()->AdStrategy().ShouldDisplayInterstitial()) {
        SdkLog::Info("Interstitial cooldown not ended yet, skipping");
        return false;
    }
    return AdProvider()->ShowInterstitial(placement, forceShow);
}

bool NorvikSdk::ShowRewarded(const std::string& placement, bool doNotResetInterstitialCooldown,
                             OnAdClosedCallback callback) {
    if (HasSDKNullReference() || !NorvikRewarded()) {
        WarnOfMissing("Rewarded instance");
        return false;
    }
    // The provider takes the callback before the flag, the reverse of this method's own
    // parameters.
    return AdProvider()->ShowRewarded(placement, std::move(callback), doNotResetInterstitialCooldown);
}

float NorvikSdk::GetTimeBeforeNextInterstitial() {
    const NorvikAdProvider* provider = AdProvider();
    return provider ? provider->AdStrategy().RemainingCappingTime() : kNoCappingTime;
}

float NorvikSdk::GetRemainTimeBeforeFirstSessionAd() const {
    // `RemoteConfig()` returns a reference, so the model must be known to exist before the next
    // line uses it.
    if (!IsFirstLaunch() || !GetRemoteConfigData()) return kNoFirstSessionTime;
    // With a delay of 60 and a clock at 45 the result is 15; at 80 it is 0, not -20. Zero
    // therefore means that the delay is over, while -1 means that there is none to wait for.
    return std::max(0.0f, RemoteConfig().AdDelayFirstSession() - static_cast<float>(Clock::RealTime()));
}

void NorvikSdk::SetNoAds(bool hasNoAds) {
    // The flag is set before the checks below, so it holds even when the provider or the banner
    // does not exist yet and the error is logged.
    if (Instance()) Instance()->_hasNoAds = hasNoAds;
    if (!Instance() || HasSDKNullReference() || !NorvikBanner()) {
        return SdkLog::Error("Cannot set no ads, SDK not properly initialized");
    }
    SdkLog::Info("Has no ads set to: {}", Strings::BoolText(hasNoAds));
    if (hasNoAds && HasLiveBanner()) NorvikBanner()->DestroyAd();
}

}  // namespace glimmora
