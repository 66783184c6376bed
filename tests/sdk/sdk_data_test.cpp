/*
 * Checks how ad unit ids are looked up by network, kind and platform, and which app id goes with
 * which network. One small table of units is queried through several lookups, and the recorded log
 * is then searched for those that found nothing.
 */
#include "sdk/settings/norvik_sdk_data.h"
#include "support/engine_test.h"

namespace glimmora {
namespace {

using SdkDataTest = EngineTest;

constexpr Mediation ADMOB = Mediation::ADMOB;
constexpr Mediation APPLOVIN = Mediation::APPLOVIN;

TEST_F(SdkDataTest, ALookupTakesTheFirstUnitOfItsKindAndAFloorUnitOnlyByItself) {
    NorvikSdkData data;
    // The two flags that may end an entry mark an Amazon unit and a floor unit; an entry without
    // them is a plain one.
    data.adUnits.entries = {
        {ADMOB, AdUnitType::BANNER, "ios-banner", "banner"},
        {ADMOB, AdUnitType::BANNER, "", "second-banner"},
        {ADMOB, AdUnitType::BANNER, "", "prebid-banner", true},
        {APPLOVIN, AdUnitType::REWARDED, "", "floor-rewarded", false, true},
        {APPLOVIN, AdUnitType::INTERSTITIAL, "", "prebid-floor-interstitial", true, true},
    };
    // The plain and Amazon lookups pass over floor units, while the floor lookup ignores the
    // Amazon flag, so the last entry answers to the floor lookup alone.
    const std::pair<std::string, const char*> cases[] = {
        {data.BannerAdUnit(ADMOB), "banner"},
        {data.adUnits.GetAdUnit(ADMOB, AdUnitType::BANNER, Platform::iOS, false), "ios-banner"},
        {data.BannerAmazonAdUnit(ADMOB), "prebid-banner"},
        {data.RewardedDynamicAdUnit(APPLOVIN), "floor-rewarded"},
        {data.InterstitialDynamicAdUnit(APPLOVIN), "prebid-floor-interstitial"},
        {data.RewardedAdUnit(APPLOVIN), ""},
        {data.InterstitialAmazonAdUnit(APPLOVIN), ""},
        {data.RewardedDynamicAdUnit(ADMOB), ""},
    };
    for (const auto& [found, expected] : cases) EXPECT_EQ(found, expected);
    EXPECT_TRUE(log.Has("Ad Unit not found: APPLOVIN - REWARDED - Amazon:False"));
    EXPECT_TRUE(log.Has("Ad Unit not found: APPLOVIN - INTERSTITIAL - Amazon:True"));
    EXPECT_TRUE(log.Has("Dynamic Ad Unit not found: ADMOB - REWARDED"));

    data.NEFTA_ADMOB_ANDROID_APP_ID = "insights-admob";
    data.NEFTA_APPLOVIN_ANDROID_APP_ID = "insights-max";
    EXPECT_EQ(data.NeftaAppID(ADMOB), "insights-admob");
    EXPECT_EQ(data.NeftaAppID(APPLOVIN), "insights-max");
    EXPECT_EQ(data.NeftaAppID(static_cast<Mediation>(5)), "");
}

}  // namespace
}  // namespace glimmora
