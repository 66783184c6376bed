/*
 * Checks the SDK around the loaders: start-up, the choice of ad units, interstitial capping,
 * consent and the rules that refuse an ad. Most cases start a run against local ad clients, let
 * engine time pass and then ask NorvikSdk what can be shown. The display rules are called directly
 * with a small context, and the bidding configuration is tested through its own functions without
 * a run.
 */
#include "sdk/ads/ad_test.h"
#include "sdk/ads/admob/admob_floor_loader.h"
#include "sdk/ads/admob/norvik_ad_provider_admob.h"
#include "sdk/ads/display_rules.h"
#include "sdk/ads/dynamic_bidding_manager.h"
#include "sdk/ads/max/amazon_status.h"
#include "sdk/ads/max/max_single_loader.h"

namespace glimmora {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// The interstitial is forced, so capping cannot be the reason for its refusal. A refused rewarded
// ad must not call back at all, not even with false. Because this also hides the banner, the
// late-network case shows that an early ShowBanner outlives a HideBanner made before the network
// has started.
void ExpectNoAdCanBeShown() {
    NorvikSdk::HideBanner();
    EXPECT_FALSE(NorvikSdk::IsRewardedAdReady());
    EXPECT_FALSE(NorvikSdk::ShowInterstitial("next_level", true));
    EXPECT_FALSE(NorvikSdk::ShowRewarded("coins_rv", false, [](bool) { ADD_FAILURE(); }));
}

using AdFrameTest = AdTest;

TEST_F(AdFrameTest, RequestsAreRefusedUntilALateNetworkStartsAndThenAnEarlyBannerIsShown) {
    Prepare(kMax, R"({"max": {"delay": 7}})");
    NorvikSdk::ShowBanner();
    ExpectNoAdCanBeShown();
    run->Create();
    NorvikSdk::ShowBanner();
    ExpectNoAdCanBeShown();
    EXPECT_EQ(NorvikSdk::GetTimeBeforeNextInterstitial(), -1000);
    // The network takes 7 seconds, so this stops one second short of its start and the next wait
    // ends one second after it.
    Wait(6);
    ExpectNoAdCanBeShown();

    // The banner is asked for while its pre-bid is still out.
    Wait(2);
    EXPECT_TRUE(banner);
    EXPECT_TRUE(NorvikSdk::NorvikBanner()->IsBannerShown());
    EXPECT_TRUE(NorvikSdk::IsRewardedAdReady());
}

TEST_F(AdFrameTest, ANetworkThatFailsLoadsNothing) {
    Prepare(kMax, R"({"max": {"failure": "error"}})").Create();
    NorvikSdk::ShowBanner();
    Wait(1);
    ExpectNoAdCanBeShown();
    EXPECT_FALSE(NorvikSdk::NorvikBanner());
    // The floor setting is logged although the network fails, so this line is no sign that
    // anything was loaded.
    EXPECT_TRUE(run->log.Has("Rewarded Dynamic Bidding Floor Enabled"));
}

TEST_F(AdFrameTest, AFormatWithoutAnOrdinaryUnitIsSkippedAndOneWithoutOtherUnitsLoadsPlainly) {
    Prepare(kMaxWithFloors).Start([](NorvikSdk& sdk) {
        // This replaces all unit data. The interstitial has only a pre-bid unit and the banner
        // only a floor unit, so neither can be set up. For the rewarded ad the AdMob entry is
        // passed over and the first MAX entry wins, even though it names another platform.
        sdk.data.emplace().adUnits.entries = {
            {Mediation::APPLOVIN, AdUnitType::INTERSTITIAL, "", "pre-bid", true, false},
            {Mediation::APPLOVIN, AdUnitType::BANNER, "", "floor", false, true},
            {Mediation::ADMOB, AdUnitType::REWARDED, "", "other network"},
            {Mediation::APPLOVIN, AdUnitType::REWARDED, "other platform", "first"},
            {Mediation::APPLOVIN, AdUnitType::REWARDED, "", "second"},
        };
    });
    Wait(1);
    EXPECT_FALSE(NorvikSdk::NorvikInterstitial());
    EXPECT_TRUE(dynamic_cast<NorvikRewardedApplovin*>(NorvikSdk::NorvikRewarded()));
    EXPECT_TRUE(Max().IsReady("first"));
    EXPECT_EQ(AmazonStatus::Of(AdKind::Rewarded), "No Ad Unit provided");
    EXPECT_TRUE(run->log.Has("Ad Unit not found: APPLOVIN - BANNER - Amazon:False"));
    EXPECT_TRUE(run->log.Has("⚠️ Banner ID is empty, banner won't be initialized"));
}

TEST_F(AdFrameTest, AnAdMobFormatWithFloorsButNoDynamicUnitFallsBackToItsOrdinaryUnit) {
    Prepare(kAdMobWithFloors).Start([](NorvikSdk& sdk) {
        sdk.data.emplace().adUnits.entries = {
            {Mediation::ADMOB, AdUnitType::INTERSTITIAL, "", "admob-interstitial"}};
    });
    Wait(1);
    // The loader is chosen by the floor setting, not by the units that exist. It makes one request
    // for the absent dynamic unit and then fills from the ordinary one.
    EXPECT_TRUE(dynamic_cast<NorvikInterstitialAdmobDynamicFloor*>(NorvikSdk::NorvikInterstitial()));
    EXPECT_TRUE(NorvikSdk::IsInterstitialAdReady());
    EXPECT_EQ(Market().ReportOf("").requests, 1);
    EXPECT_EQ(Market().ReportOf("admob-interstitial").fills, 1);
}

TEST_F(AdFrameTest, CappingRunsFromTheLoadAndNeverForMoreThanOneInterval) {
    Start(kAdMob, RemoteValues(R"("capping": 20)"));
    // The two waits straddle the 20 seconds of capping: 19.9 is too early, 20.1 is due.
    Wait(19.9);
    EXPECT_FALSE(NorvikSdk::ShowInterstitial("early"));
    Wait(0.2);
    EXPECT_TRUE(NorvikSdk::ShowInterstitial("due"));
    CloseAd(true);
    EXPECT_TRUE(NorvikSdk::ShowInterstitial("forced", true));
    CloseAd(true);

    // With the clock an hour back, a plain difference would leave about 3620 seconds to wait. The
    // answer is held to one interval, 20. An interval of -1 then lifts the capping.
    Clock::SetWallClock(Clock::UtcNow() - 1h);
    EXPECT_EQ(NorvikSdk::GetTimeBeforeNextInterstitial(), 20);
    NorvikSdk::AdProvider()->AdStrategy().UpdateStrategy(-1);
    EXPECT_TRUE(NorvikSdk::ShowInterstitial("uncapped"));
}

TEST_F(AdFrameTest, TheProvidersOwnConsentStepEndsOnlyWhenAdsMayBeRequested) {
    Start(kAdMob, R"({"consent": {"required": true}})");
    auto& provider = dynamic_cast<NorvikAdProviderAdmob&>(*NorvikSdk::AdProvider());
    for (const bool agrees : {false, true}) {
        // The reset keeps the answer of one pass from deciding the next. A refusal leaves the task
        // pending rather than failed, so whoever waits on it keeps waiting.
        Clients::Consent().Reset();
        LocalScreens::showConsentForm = [agrees](const auto& onAnswer) { onAnswer(agrees); };
        provider.InitializeAdmobConsent();
        Wait(1);
        EXPECT_EQ(provider.TaskCompletion().value().Status(),
                  agrees ? TaskStatus::Succeeded : TaskStatus::Pending);
    }
}

TEST_F(AdFrameTest, DisplayRules) {
    struct Context final : IAdContext {
        bool HasNoAds() const override { return Has('n'); }
        bool IsFirstLaunch() const override { return Has('1'); }
        const RemoteConfigData& RemoteConfig() const override { return config; }
        std::string AnalyticsUserId() const override { return {}; }
        bool Has(char flag) const { return flags.find(flag) != std::string::npos; }

        std::string flags;
        RemoteConfigData config{{}};
    };
    using enum AdRefusal;
    // n: no ads; 1: first launch; s: switched off; f: off in the first session; d: within its delay; b:
    // bypass.
    const std::tuple<const char*, AdRefusal, AdRefusal> cases[] = {
        {"", None, None},
        {"1", None, None},
        {"fd", None, None},
        {"nb", NoAds, NoAds},
        {"ns", NoAds, SwitchedOff},
        {"sb", SwitchedOff, None},
        {"1f", FirstSession, FirstSession},
        {"1fb", FirstSession, None},
        {"1d", FirstSessionDelay, None},
        {"1db", None, None},
    };
    // Two seconds of running lie between the two delays used below: a delay of 1 has passed, a
    // delay of 3 has not.
    Prepare(kMax).engine.RunSeconds(2);
    // The two formats differ on purpose in the table. With "ns" the interstitial reports NoAds
    // first but the banner reports SwitchedOff. A bypass lifts the banner's switch but not the
    // interstitial's, and the delay holds back interstitials only. No bypass lifts NoAds, and "fd"
    // refuses nothing because session rules need a first launch.
    for (const auto& [flags, interstitial, banner] : cases) {
        Context context;
        context.flags = flags;
        context.config.parameters = {
            .boolParameters = {{"show_interstitial", !context.Has('s')},
                               {"show_banner", !context.Has('s')},
                               {"interstitial_first_session", !context.Has('f')},
                               {"banner_first_session", !context.Has('f')}},
            .floatParameters = {{"ad_delay_first_session", context.Has('d') ? 3.f : 1.f}}};
        EXPECT_EQ(InterstitialRefusal(context, context.Has('b')), interstitial) << flags;
        EXPECT_EQ(BannerRefusal(context, context.Has('b')), banner) << flags;
    }
}

TEST(DynamicBiddingTest, TheFirstRecordOfATypeDecidesAndABadTextChangesNothing) {
    using namespace DynamicBiddingManager;
    using enum AdUnitType;
    // Names are trimmed and matched without regard to case, "1" is read as INTERSTITIAL, and the
    // unknown "video" becomes BANNER. The list of enabled units takes in every enabled record,
    // while the query goes by the first record of a type. INTERSTITIAL is therefore listed below
    // and yet not enabled.
    LoadConfigFromJson(R"({"configs": [
        {"adUnitTypeString": " rewarded ", "dynamicBiddingFloorEnabled": true}, {"adUnitTypeString": "REWARDED"},
        {"adUnitTypeString": "1"}, {"adUnitTypeString": "Interstitial", "dynamicBiddingFloorEnabled": true},
        {"adUnitTypeString": "video", "dynamicBiddingFloorEnabled": true}]})");
    // One bad entry is enough to have the whole text ignored, as the last of these shows.
    for (const char* ignored : {"", "{", "[]", R"({"configs": null})", R"({"configs": [{}, 3]})"}) {
        LoadConfigFromJson(ignored);
    }
    EXPECT_THAT(GetEnabledAdUnits(), ElementsAre(REWARDED, INTERSTITIAL, BANNER));
    EXPECT_TRUE(IsDynamicBiddingEnabled(Mediation::ADMOB, REWARDED));
    EXPECT_FALSE(IsDynamicBiddingEnabled(Mediation::ADMOB, INTERSTITIAL));
    EXPECT_FALSE(IsDynamicBiddingEnabled(Mediation::ADMOB, MREC));

    // An empty list is valid, unlike the texts above, and so replaces the earlier configuration.
    LoadConfigFromJson(R"({"configs": []})");
    EXPECT_FALSE(HasAnyDynamicBiddingEnabled());
}

}  // namespace
}  // namespace glimmora
