// What holds for a show, whichever loader makes it.

#include <nlohmann/json.hpp>

#include "engine/base/random.h"
#include "sdk/ads/ad_test.h"
#include "sdk/ads/admob/norvik_monetization_event_admob.h"
#include "sdk/ads/norvik_ad_event.h"
#include "support/outbox.h"

namespace glimmora {
namespace {

// A wait of exactly zero counts as not capped, which lets a test end capping and then check for a
// fresh start.
bool IsCapped() {
    return NorvikSdk::GetTimeBeforeNextInterstitial() > 0;
}

// Plays one rewarded ad per case and checks two things: the callback is heard once, after the
// close, and the interstitial cap restarts or not. Closing an unwatched ad with keepsCapping false
// is where the networks differ: MAX leaves the cap alone and AdMob restarts it. With keepsCapping
// true neither restarts it.
TEST_P(EveryLoaderTest, ARewardedAdAnswersOnceAndRestartsCappingByItsNetworksRule) {
    struct Case {
        bool watched, keepsCapping, cappedOnMax, cappedOnAdMob;
    };
    StartAndLoad(GetParam());
    for (const Case& c : {Case{true, false, true, true}, Case{false, false, false, true},
                          Case{true, true, false, false}, Case{false, true, false, false}}) {
        SCOPED_TRACE(fmt::format("watched {}, keeps capping {}", c.watched, c.keepsCapping));
        // The first case leaves the cap running. Without this reset the second case, which expects
        // no cap on MAX, would read the cap of the first.
        NorvikSdk::AdProvider()->AdStrategy().EndCapping();
        ASSERT_TRUE(ShowRewarded("coins", c.keepsCapping));
        Wait(1);
        EXPECT_EQ(heard, "");
        CloseAd(c.watched);
        Wait(1);
        // Taking the text out with exchange empties it for the next case, so a second answer that
        // came late would show up there as an extra entry.
        EXPECT_EQ(std::exchange(heard, ""), c.watched ? "coins:1 " : "coins:0 ");
        EXPECT_EQ(IsCapped(), GetParam().adMob ? c.cappedOnAdMob : c.cappedOnMax);
    }
}

TEST_P(EveryLoaderTest, AShowThatCannotHappenHearsFalseOnceAndIsForgotten) {
    // Covers two ways to fail. "unloaded" is refused at once because no ad has loaded, so the call
    // itself returns false. "broken" is accepted and returns true, and the failure comes later
    // through the callback. Either way the callback hears false once, and nothing of the failed
    // show is left behind: no cap and no impression.
    Start(GetParam(), R"({"ads": {"display_failure": 1}})");
    int failures = 0;
    NorvikAdEvent::OnInterstitialAdDisplayFailed.Subscribe(Owner::WholeRun(), [&] { ++failures; });
    EXPECT_FALSE(ShowRewarded("unloaded"));
    Wait(1);
    SetTerms(R"({"revenue": 0.02})");
    NorvikSdk::AdProvider()->AdStrategy().EndCapping();
    EXPECT_TRUE(ShowRewarded("broken"));
    Wait(1);
    EXPECT_TRUE(NorvikSdk::ShowInterstitial("broken"));
    // A long wait gives the loaders time to load again after the failed displays, which the
    // readiness checks at the end depend on.
    Wait(60);
    EXPECT_EQ(heard, "unloaded:0 broken:0 ");
    // The failed rewarded show does not raise the interstitial event, so the count is one although
    // two displays failed.
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(IsCapped());
    EXPECT_THAT(ReadOutbox("analytics", "ad_impression"), testing::IsEmpty());

    // AdMob's floor loader alone does not load again by itself.
    const bool recovers = !(GetParam().adMob && GetParam().floors);
    EXPECT_EQ(NorvikSdk::IsInterstitialAdReady(), recovers);
    EXPECT_EQ(NorvikSdk::IsRewardedAdReady(), recovers);
}

// Refused shows answer false straight away, so their entries stand before that of the first show,
// which is still open. The refusal must not replace the callback or the reward state of the ad on
// screen. The second half repeats the check with an interstitial up.
TEST_P(EveryLoaderTest, ASecondShowIsRefusedAndTheFirstKeepsItsCallbackAndReward) {
    StartAndLoad(GetParam());
    ASSERT_TRUE(ShowRewarded("first"));
    EXPECT_FALSE(ShowRewarded("same_frame"));
    // The reward is told early and the ad is then closed as unwatched. "first:1" therefore proves
    // that the reward was remembered across the refused shows in between.
    ad->onWatched();
    Wait(1);
    EXPECT_FALSE(ShowRewarded("later"));
    EXPECT_FALSE(NorvikSdk::ShowInterstitial("other_format", true));
    CloseAd(false);
    EXPECT_EQ(heard, "same_frame:0 later:0 first:1 ");

    ASSERT_TRUE(NorvikSdk::ShowInterstitial("first", true));
    EXPECT_FALSE(NorvikSdk::ShowInterstitial("second", true));
}

// The callback runs while the close is being handled, so the screen must already be free at that
// moment or the interstitial inside it would be refused.
TEST_P(EveryLoaderTest, ACallbackMayShowTheNextAd) {
    StartAndLoad(GetParam());
    NorvikSdk::ShowRewarded("coins", false,
                            [](bool) { EXPECT_TRUE(NorvikSdk::ShowInterstitial("next", true)); });
    // The first close ends the rewarded ad, and its callback puts the interstitial up. The second
    // close ends that interstitial, after which both formats must load again.
    CloseAd(true);
    CloseAd(true);
    Wait(1);
    EXPECT_TRUE(NorvikSdk::IsRewardedAdReady());
    EXPECT_TRUE(NorvikSdk::IsInterstitialAdReady());
}

TEST_P(EveryLoaderTest, ACallbackThatThrowsDoesNotStopTheAds) {
    StartAndLoad(GetParam());
    // The run is told how many exceptions to expect, and the loop uses the same number, so the two
    // cannot drift apart. From the second show on, success proves that the throw before it neither
    // kept the screen busy nor stopped the next load.
    run->expectedExceptions = 4;
    for (int show = 0; show < run->expectedExceptions; ++show) {
        ASSERT_TRUE(NorvikSdk::ShowRewarded("coins", false, [](bool) { throw std::runtime_error("Oops"); }));
        CloseAd(true);
        Wait(1);
    }
}

TEST_F(AdTest, AnAdMobRewardToldJustAfterTheCloseCountsForThatShowAlone) {
    StartAndLoad(kAdMob);
    ASSERT_TRUE(ShowRewarded("just_after"));
    // Taking the ad out of the fixture keeps its callbacks at hand, so they can be called in an
    // unusual order and again after the show is over.
    const FullScreenTestAd first = std::exchange(ad, std::nullopt).value();
    first.onClosed();
    first.onWatched();
    Wait(1);

    ASSERT_TRUE(ShowRewarded("next"));
    // This is a reward from the finished first ad, told during the second show. It must not count
    // for the second, which closes unwatched and hears 0.
    first.onWatched();
    CloseAd(false);
    EXPECT_EQ(heard, "just_after:1 next:0 ");
}

TEST_P(EveryLoaderTest, DestroyingALoaderAnswersItsShowOnceAndFreesTheScreen) {
    StartAndLoad(GetParam());
    // The plain MAX loader does not support destruction and throws instead, so the rest of the
    // test does not apply to it.
    if (!GetParam().adMob && !GetParam().floors) {
        EXPECT_THROW(NorvikSdk::NorvikRewarded()->DestroyAd(), std::logic_error);
        return;
    }
    ASSERT_TRUE(ShowRewarded("cut_short"));
    NorvikSdk::NorvikRewarded()->DestroyAd();
    Wait(1);
    // The close and reward of the destroyed ad arrive after its show has been answered with false.
    // They must add no second "cut_short" entry.
    CloseAd(true);
    EXPECT_FALSE(ShowRewarded("destroyed"));
    EXPECT_EQ(heard, "cut_short:0 destroyed:0 ");
    EXPECT_TRUE(NorvikSdk::ShowInterstitial("other_format", true));
}

TEST_P(EveryLoaderTest, TheFirstSessionsDelayAndNoAdsStopEverythingButRewardedAds) {
    // Capping is set to 0 so that the refusal of the "early" interstitial can come from the first
    // session's delay alone, and the rewarded ad's close cannot hold back the "due" one.
    StartAndLoad(GetParam(), RemoteValues(R"("capping": 0, "ad_delay_first_session": 10)"));
    std::string hooks;
    const Owner all = Owner::WholeRun();
    NorvikAdEvent::OnInterstitialAdDisplayed.Subscribe(all, [&] { hooks += "<i"; });
    NorvikAdEvent::OnInterstitialAdHidden.Subscribe(all, [&] { hooks += "> "; });
    NorvikAdEvent::OnRewardedAdDisplay.Subscribe(all, [&] { hooks += "<r"; });
    NorvikAdEvent::OnRewardedAdHidden.Subscribe(all, [&](bool earned) { hooks += earned ? "+> " : "-> "; });

    EXPECT_FALSE(NorvikSdk::ShowInterstitial("early"));
    ASSERT_TRUE(ShowRewarded("early"));
    CloseAd(true);
    Wait(9);
    ASSERT_TRUE(NorvikSdk::ShowInterstitial("due"));
    CloseAd(true);
    NorvikSdk::ShowBanner();
    Wait(1);
    EXPECT_TRUE(banner);

    NorvikSdk::SetNoAds(true);
    // Even with true passed to ShowBanner and ShowInterstitial, no ads wins. The rewarded ad still
    // runs, and the hooks string shows that the refused interstitials raised no display or hidden
    // event.
    NorvikSdk::ShowBanner(true);
    Wait(1);
    EXPECT_FALSE(banner);
    EXPECT_FALSE(NorvikSdk::ShowInterstitial("forced", true));
    ASSERT_TRUE(ShowRewarded("no_ads"));
    CloseAd(false);
    EXPECT_EQ(hooks, "<r+> <i> <r-> ");
}

TEST_P(EveryLoaderTest, AnImpressionIsReportedOnceToEachService) {
    const AdSetup& setup = GetParam();
    StartAndLoad(setup, R"({"analytics": {"instance_id": "someone"}, "ads": {"sources": [{"name": "Seller"}],
        "banner": {"revenue": 0.012345}, "interstitial": {"revenue": 0.012345}, "rewarded": {"revenue": 0.012345}},
        "nefta": {"floors": {"interstitial": 20, "rewarded": 20}}})");
    // The banner gets its time first, then the interstitial, then the rewarded ad, because the
    // records are compared by position with the expected list below.
    NorvikSdk::ShowBanner();
    Wait(5);
    ASSERT_TRUE(NorvikSdk::ShowInterstitial("next_level", true));
    CloseAd(true);
    ASSERT_TRUE(ShowRewarded("coins_rv"));
    CloseAd(false);

    // With the floor too high, MAX sells only its second unit, and AdMob only its first.
    const bool dualTrack = setup.floors && !setup.adMob;
    const std::string suffix = dualTrack ? "-floor" : "";
    const std::array<std::string, 3> expected[] = {
        {"BANNER", setup.Unit("banner"), setup.adMob ? "default" : ""},
        {setup.adMob ? "INTERSTITIAL" : "INTER", setup.Unit("interstitial") + suffix,
         dualTrack ? "" : "next_level"},
        {"REWARDED", setup.Unit("rewarded") + suffix, "coins_rv"}};
    const Json analytics = ReadOutbox("analytics", "ad_impression");
    const Json attribution = ReadOutbox("attribution", "ad_revenue");
    // The sizes are asserted, not just expected, since the loop below indexes both lists up to the
    // third record.
    ASSERT_EQ(analytics.size(), 3);
    ASSERT_EQ(attribution.size(), 3);
    for (int i = 0; const auto& [format, unit, placement] : expected) {
        // AdMob's value reaches analytics through a float, so the expected number is 0.012345f,
        // which differs from the double 0.012345 once widened. Attribution gets the double on both
        // networks.
        EXPECT_EQ(analytics[i]["parameters"], (Json{{"ad_platform", setup.adMob ? "admob_sdk" : "appLovin"},
                                                    {"ad_source", "Seller"},
                                                    {"ad_format", format},
                                                    {"ad_unit_name", unit},
                                                    {"value", setup.adMob ? 0.012345f : 0.012345},
                                                    {"currency", "USD"},
                                                    {"placement", placement}}));
        // The index moves on here, after the analytics check has used it, so both records of one
        // turn belong to the same ad.
        const Json& record = attribution[i++];
        EXPECT_EQ(
            Json::array({record["source"], record["revenue"], record["currency"], record["network"],
                         record["unit"], record["placement"], record["callback_parameters"]["user_id"]}),
            Json::array({setup.adMob ? "admob_sdk" : "applovin_max_sdk", 0.012345, "USD", "Seller", unit,
                         placement, "someone"}));
    }
}

// The two services are independent: an empty source makes the analytics report fail with a log
// line, while attribution still gets its record, with a null network.
TEST_F(AdTest, AnAdMobImpressionWithoutASourceStillReachesAttribution) {
    Start(kAdMob);
    NorvikMonetizationEventAdmob::Report({"default", {15000, "USD"}, {}, AdFormat::BANNER, "unit"},
                                         "someone");
    EXPECT_THAT(ReadOutbox("analytics", "ad_impression"), testing::IsEmpty());
    EXPECT_TRUE(run->log.Has("Error sending admob ad revenue data to firebase: "));
    EXPECT_TRUE(ReadOutbox("attribution", "ad_revenue").at(0)["network"].is_null());
}

// Random shows, closes and frame counts are mixed while the services delay and fail. Afterwards
// three sums must agree: one answer per rewarded request, as many rewards as watched ads, and as
// many records in each outbox as impressions counted by the market.
TEST_P(EveryLoaderTest, RandomDelaysFailuresAndThreadsLoseNoAnswerAndNoImpression) {
    Start(GetParam(), R"({"free_running_threads": true, "amazon": {"bids": {"jitter": 1}},
        "nefta": {"insights": {"jitter": 1}}, "ads": {"jitter": 1, "fill": 0.7, "display_failure": 0.2}})");
    NorvikSdk::ShowBanner();
    std::vector<int> answers;
    int watched = 0;
    int rewards = 0;
    const auto close = [&](bool watches) {
        // Counted before the close, while the ad can still be asked for its format. A watched
        // interstitial does not count, as it earns no reward.
        watched += watches && ad->rewarded;
        CloseAd(watches);
    };
    // The client threads run free, so how many rewarded ads come up in 400 steps varies; play on until a few
    // have been watched, that the counts below mean something.
    constexpr int kEnoughWatched = 4;
    for (int step = 0; step < 400 || (watched < kEnoughWatched && step < 4000); ++step) {
        const int action = Random::Int(0, 4);
        if (action == 0) NorvikSdk::ShowInterstitial("next_level", true);
        if (action == 1) {
            answers.push_back(0);
            // Each request owns one counter, reached by index because the vector may move its
            // elements as it grows. A lost answer leaves 0 and a double one gives 2. Refused
            // requests must answer too.
            NorvikSdk::ShowRewarded("coins_rv", false, [&, show = answers.size() - 1](bool success) {
                ++answers[show];
                rewards += success;
            });
        }
        if (action == 2 && ad) close(Random::Int(0, 2) == 0);
        if (action == 3 && GetParam().adMob && GetParam().floors) NorvikSdk::NorvikRewarded()->LoadAd();
        run->engine.RunFrames(Random::Int(0, 20));
    }
    // An ad still open would leave its answer at 0, so it is closed first. The banner is then
    // hidden and a second passes, so late records can arrive before the counts are compared.
    if (ad) close(true);
    NorvikSdk::HideBanner();
    Wait(1);

    EXPECT_THAT(answers, testing::Each(1));
    EXPECT_GE(watched, kEnoughWatched);
    EXPECT_EQ(rewards, watched);
    std::size_t impressions = 0;
    for (const char* unit : {"banner", "interstitial", "interstitial-floor", "rewarded", "rewarded-floor"}) {
        impressions += Market().ReportOf(GetParam().Unit(unit)).impressions;
    }
    EXPECT_EQ(ReadOutbox("analytics", "ad_impression").size(), impressions);
    EXPECT_EQ(ReadOutbox("attribution", "ad_revenue").size(), impressions);
}

}  // namespace
}  // namespace glimmora
