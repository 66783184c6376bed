#pragma once

#include "clients/local/ads/local_admob.h"
#include "clients/local/ads/local_max.h"
#include "sdk/sdk_run.h"
#include "support/ad_setups.h"

namespace glimmora {

/// A run of the SDK in which the case plays the screen: an ad stays up until the case closes it.
class AdTest : public SdkTest {
protected:
    /// Interstitials are allowed from the start of the first session. `services` is merged over that.
    SdkRun& Prepare(const AdSetup& setup, std::string_view services = "{}");
    /// The same, and runs until the ad objects exist.
    void Start(const AdSetup& setup, std::string_view services = "{}");
    /// And on until the default settings have loaded everything.
    void StartAndLoad(const AdSetup& setup, std::string_view services = "{}");
    void Wait(double seconds) { run->engine.RunSeconds(seconds); }

    static LocalMax& Max();
    static LocalAdMob& AdMob();
    /// Of the chosen network.
    AdMarket& Market() const { return _adMob ? AdMob().market : Max().market; }
    void SetTerms(std::string_view ads) const;
    /// The seconds, rounded, between the unit's next request and those that follow it within `seconds`.
    std::vector<int> RequestGaps(const std::string& adUnit, double seconds);

    /// Adds what the callback hears to `heard`, as "<placement>:<0 or 1> ".
    bool ShowRewarded(const std::string& placement, bool keepsCapping = false);
    /// Closes the ad on the screen, and waits until the SDK knows.
    void CloseAd(bool watched);

    SdkRun* run = nullptr;
    std::optional<FullScreenTestAd> ad;
    std::optional<TestBanner> banner;
    std::string heard;

private:
    bool _adMob = false;
};

/// Runs a case with each way of loading.
class EveryLoaderTest : public AdTest, public testing::WithParamInterface<AdSetup> {};

}  // namespace glimmora
