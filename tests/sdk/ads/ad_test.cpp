/*
 * Implements the fixture through which ad cases drive the SDK and stand in for the player. Prepare
 * builds the settings and hooks the local screens, so that shown ads and banners land in the
 * fixture's fields; Start then creates the SDK and runs the engine until ads are initialized.
 * Cases read those fields and end an ad with CloseAd.
 */
#include "sdk/ads/ad_test.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "clients/clients.h"

namespace glimmora {

SdkRun& AdTest::Prepare(const AdSetup& setup, std::string_view services) {
    Json settings = Json::parse(RemoteValues(
        setup.RemoteValues() + R"(, "interstitial_first_session": true, "ad_delay_first_session": 0)"));
    // Merging objects key by key lets a case set one remote value and keep the defaults beside it.
    // A plain update would replace the whole section.
    settings.update(Json::parse(services), /*merge_objects=*/true);
    _adMob = setup.adMob;
    LocalScreens::setBanner = [this](const std::optional<TestBanner>& look) { banner = look; };
    LocalScreens::showFullScreenAd = [this](const FullScreenTestAd& shown) {
        EXPECT_FALSE(ad) << "Two ads are on the screen";
        ad = shown;
    };
    run = &SdkTest::Prepare(settings.dump());
    return *run;
}

void AdTest::Start(const AdSetup& setup, std::string_view services) {
    const NorvikSdk& sdk = Prepare(setup, services).Create();
    // A failed assertion here returns from this helper only, so the calling case still goes on.
    ASSERT_TRUE(run->engine.RunUntil([&] { return sdk.IsAdsInitialized(); }));
}

void AdTest::StartAndLoad(const AdSetup& setup, std::string_view services) {
    Start(setup, services);
    Wait(1);
}

LocalMax& AdTest::Max() {
    return dynamic_cast<LocalMax&>(Clients::Max());
}

LocalAdMob& AdTest::AdMob() {
    return dynamic_cast<LocalAdMob&>(Clients::AdMob());
}

void AdTest::SetTerms(std::string_view ads) const {
    Market().Configure(JsonRecord::Parse(ads));
}

std::vector<int> AdTest::RequestGaps(const std::string& adUnit, double seconds) {
    const double end = Clock::RealTime() + seconds;
    // The report is held by reference, so its count moves while the engine runs. Each wait gets
    // only the time left until the common end.
    const auto nextRequest = [&, &report = Market().ReportOf(adUnit)] {
        const int before = report.requests;
        return run->engine.RunUntil([&] { return report.requests > before; }, end - Clock::RealTime());
    };
    std::vector<int> gaps;
    // The first request only starts the count. Requests at 3, 5 and 9 seconds give the gaps 2 and
    // 4.
    nextRequest();
    for (double last = Clock::RealTime(); nextRequest(); last = Clock::RealTime()) {
        gaps.push_back(static_cast<int>(std::lround(Clock::RealTime() - last)));
    }
    return gaps;
}

bool AdTest::ShowRewarded(const std::string& placement, bool keepsCapping) {
    return NorvikSdk::ShowRewarded(placement, keepsCapping, [this, placement](bool success) {
        EXPECT_TRUE(MainThread::IsCurrent());
        heard += placement + (success ? ":1 " : ":0 ");
    });
}

void AdTest::CloseAd(bool watched) {
    // The field is emptied before the callbacks run, so an ad shown from within them is not taken
    // for a second one on the screen. With no ad up, value() throws.
    const FullScreenTestAd closing = std::exchange(ad, std::nullopt).value();
    if (watched && closing.rewarded) closing.onWatched();
    closing.onClosed();
    run->engine.RunFrames(4);
}

INSTANTIATE_TEST_SUITE_P(Ads, EveryLoaderTest, testing::ValuesIn(kAdSetups),
                         testing::PrintToStringParamName());

}  // namespace glimmora
