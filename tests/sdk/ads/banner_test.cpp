/*
 * Covers the banner on both networks: when it earns, which settings and positions it obeys, and
 * what happens once it is destroyed. The shared cases run once for MAX and once for AdMob and read
 * the fixture's `banner` field and the market's report. Two more cases are for AdMob alone, on its
 * refresh add-on and on a banner that has no view.
 */
#include "engine/scene/pause.h"
#include "sdk/ads/ad_test.h"
#include "sdk/ads/admob/norvik_banner_admob.h"

namespace glimmora {
namespace {

class BannerTest : public EveryLoaderTest {
protected:
    int Impressions() const { return Market().ReportOf(GetParam().Unit("banner")).impressions; }
};
INSTANTIATE_TEST_SUITE_P(Ads, BannerTest, testing::Values(kMax, kAdMob), testing::PrintToStringParamName());

TEST_P(BannerTest, EarnsOnlyWhileItIsSeen) {
    StartAndLoad(GetParam(), R"({"max": {"banner_refresh": 15}})");
    EXPECT_FALSE(banner);
    NorvikSdk::ShowBanner();
    Wait(16);
    // One impression comes when the banner appears and one at the refresh after 15 seconds. The 16
    // seconds under the pause and the 16 after hiding must add none.
    EXPECT_EQ(Impressions(), 2);
    {
        const Pause underAFullScreenAd;
        Wait(16);
    }
    NorvikSdk::HideBanner();
    Wait(16);
    EXPECT_FALSE(banner);
    EXPECT_FALSE(NorvikSdk::NorvikBanner()->IsBannerShown());
    EXPECT_EQ(Impressions(), 2);
}

TEST_P(BannerTest, FollowsTheSettingsAndOnlyItsOwnNetworksPositions) {
    Prepare(GetParam(), RemoteValues(R"("banner_first_session": false)")).Start([](NorvikSdk& sdk) {
        sdk.settings.emplace().DISABLE_ADAPTIVE_BANNER = true;
    });
    Wait(1);
    // This request is refused, since banners are switched off for the first session. The same
    // request with the bypass goes through.
    NorvikSdk::ShowBanner();
    Wait(1);
    EXPECT_FALSE(banner);
    NorvikSdk::ShowBanner(/*bypassRemoteConfigRules=*/true);
    Wait(1);
    ASSERT_TRUE(banner);
    EXPECT_FALSE(banner->fullWidth);

    // The enum type picks the network. Both calls are made on either network, and the one meant
    // for the other must leave the anchor alone.
    NorvikSdk::AdProvider()->SetBannerPosition(MaxBannerPosition::CenterRight);
    NorvikSdk::AdProvider()->SetBannerPosition(AdMobAdPosition::BottomLeft);
    EXPECT_EQ(banner->anchor, GetParam().adMob ? Anchor::kBottomLeft : Anchor::kRight);
}

TEST_P(BannerTest, StaysDestroyedEvenWhenItWasNotLoadedYet) {
    Start(GetParam());
    NorvikSdk::ShowBanner();
    NorvikSdk::SetNoAds(true);
    // Allowing ads again does not bring the destroyed banner back, and neither does another
    // ShowBanner.
    NorvikSdk::SetNoAds(false);
    NorvikSdk::ShowBanner();
    Wait(2);
    EXPECT_FALSE(banner);
    // AdMob had already sent its request when the banner was destroyed. MAX waits for a pre-bid
    // first and had not got that far.
    EXPECT_EQ(Market().ReportOf(GetParam().Unit("banner")).requests, GetParam().adMob ? 1 : 0);
}

TEST_F(AdTest, TheRefreshAddOnClampsItsValuesAndGivesEachSourceItsLastRate) {
    // Three values are out of range and each is logged: the buffer of 99 becomes 10, the default
    // rate of 1 becomes 5, and 999 becomes 150. Source 1 is listed twice and keeps its last rate,
    // 20.
    Start(kAdMob, R"({"ads": {"sources": [{"id": "1"}, {"id": "2"}, {"id": "3"}]},
        "remote_config": {"values": {"admob_banner_refresh_custom": {
            "AdsBufferSize": 99, "DefaultRefreshRateInSeconds": 1, "adSourceRefreshRatesInSeconds": [
                {"adSourceId": "1", "refreshRate": 10}, {"adSourceId": "2", "refreshRate": 999},
                {"adSourceId": "1", "refreshRate": 20}]}}}})");
    Wait(3);
    EXPECT_EQ(Market().ReportOf("admob-banner").fills, 10);
    EXPECT_EQ(run->log.Lines("The banner's").size(), 3);

    // Each ad that is shown is replaced at once, so the requests tell when.
    NorvikSdk::ShowBanner();
    // The gaps are the rates of sources 1, 2 and 3 in turn; source 3 has none of its own and uses
    // the default. Their sum, 175, just fits into the 180 seconds.
    EXPECT_THAT(RequestGaps("admob-banner", 180), testing::ElementsAre(20, 150, 5));
}

TEST_F(AdTest, AnAdMobBannerWithoutAViewIgnoresShowHideAndMove) {
    const NorvikSdk& sdk = Prepare(kAdMob).Create();
    Wait(1);
    // Without this data the banner built below gets no view, so initializing it throws. The later
    // calls must then do nothing instead of failing.
    NorvikSdk::GetRemoteConfigData()->bannerRefreshViewDataContainer.reset();
    NorvikBannerAdmob viewless("unit", "",
                               {NorvikSdk::AdProvider()->AdStrategy(), *sdk.data, *sdk.settings, sdk});
    EXPECT_THROW(viewless.InitializeAd(AdMobAdPosition::Top, kClear), std::runtime_error);

    viewless.ShowAd(true);
    EXPECT_FALSE(viewless.IsBannerShown());
    viewless.HideAd();
    viewless.SetBannerPosition(AdMobAdPosition::Bottom);
    viewless.DestroyAd();
}

}  // namespace
}  // namespace glimmora
