#include "sdk/ads/display_rules.h"
#include "sdk/ads/dynamic_bidding_manager.h"
#include "sdk/sdk_run.h"

namespace glimmora {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// What the ads below were asked to do.
std::vector<std::string> calls;

struct NotingBanner : NorvikBannerAd {
    using NorvikBannerAd::NorvikBannerAd;
    void InitializeAd(BannerPosition, Color) override { calls.push_back(_adUnit); }
    void ShowAd(bool bypass) override { calls.emplace_back(bypass ? "force banner" : "show banner"); }
    void HideAd() override { calls.emplace_back("hide banner"); }
    void SetBannerPosition(BannerPosition) override { calls.emplace_back("move banner"); }
    void DestroyAd() override { _isDestroyed = true; }
};

struct NotingInterstitial : NorvikInterstitialAd {
    using NorvikInterstitialAd::NorvikInterstitialAd;
    void InitializeAd() override { calls.push_back(_adUnit); }
    void LoadAd() override {}
    void DestroyAd() override {}
    bool IsInterstitialReady() const override { throw std::runtime_error("broken"); }
    bool ShowAd(const std::string& placement, bool bypass, std::function<void(bool)>) override {
        calls.push_back((bypass ? "force " : "show ") + placement);
        return true;
    }
};

struct NotingRewarded : NorvikRewardedAd {
    using NorvikRewardedAd::NorvikRewardedAd;
    void InitializeAd() override { calls.push_back(_adUnit); }
    void LoadAd() override {}
    void DestroyAd() override {}
    bool IsRewardedReady() const override { return true; }
    bool ShowAd(const std::string&, bool, OnAdClosedCallback success) override {
        success(true);
        return true;
    }
};

struct NotingProvider : NorvikAdProvider {
    NotingProvider(Mediation mediation, const AdEnvironment& environment)
        : NorvikAdProvider(mediation, environment) {}
    void OnSdkInitialized() override { calls.emplace_back("started"); }
    std::unique_ptr<NorvikInterstitialAd> CreateInterstitial(const std::string& unit) override {
        return std::make_unique<NotingInterstitial>(unit, "");
    }
    std::unique_ptr<NorvikBannerAd> CreateBanner(const std::string& unit) override {
        return std::make_unique<NotingBanner>(unit, "");
    }
    std::unique_ptr<NorvikRewardedAd> CreateRewarded(const std::string& unit) override {
        return std::make_unique<NotingRewarded>(unit, "");
    }
};

void UseNotingAds(NorvikSdk& sdk) {
    sdk.createAds = [](Mediation mediation, const AdEnvironment& environment) {
        return AdStack{std::make_unique<NotingProvider>(mediation, environment), nullptr};
    };
}

void ExpectNoAdCanBeShown() {
    NorvikSdk::HideBanner();
    EXPECT_FALSE(NorvikSdk::IsRewardedAdReady());
    EXPECT_FALSE(NorvikSdk::ShowInterstitial("next_level", true));
    EXPECT_FALSE(NorvikSdk::ShowRewarded("coins_rv", false, [](bool) { ADD_FAILURE(); }));
}

using AdFrameTest = SdkTest;

TEST_F(AdFrameTest, RequestsAreRefusedUntilALateNetworkStartsAndThenEachEarlyBannerIsShown) {
    SdkRun& run = Prepare(R"({"max": {"delay": 7}})");
    NorvikSdk::ShowBanner();
    ExpectNoAdCanBeShown();
    run.Create(UseNotingAds);
    NorvikSdk::ShowBanner();
    ExpectNoAdCanBeShown();
    EXPECT_EQ(NorvikSdk::GetTimeBeforeNextInterstitial(), -1000);
    run.engine.RunSeconds(6);
    NorvikSdk::ShowBanner(true);
    ExpectNoAdCanBeShown();

    run.engine.RunSeconds(2);
    EXPECT_THAT(calls, ElementsAre("started", "max-interstitial", "max-banner", "max-rewarded", "show banner",
                                   "force banner"));
    bool rewarded = false;
    EXPECT_TRUE(NorvikSdk::ShowRewarded("coins_rv", false, [&](bool success) { rewarded = success; }));
    EXPECT_TRUE(rewarded);
    EXPECT_FALSE(NorvikSdk::IsInterstitialAdReady());
}

TEST_F(AdFrameTest, ANetworkThatFailsLoadsNothing) {
    SdkRun& run = Prepare(R"({"max": {"failure": "error"}})");
    run.Create(UseNotingAds);
    NorvikSdk::ShowBanner();
    run.engine.RunSeconds(1);
    ExpectNoAdCanBeShown();
    EXPECT_THAT(calls, ElementsAre("started"));
}

TEST_F(AdFrameTest, AFormatWithoutAnOrdinaryUnitIsSkipped) {
    SdkRun& run = Prepare();
    run.Start([](NorvikSdk& sdk) {
        UseNotingAds(sdk);
        sdk.data.emplace().adUnits.entries = {
            {Mediation::APPLOVIN, AdUnitType::INTERSTITIAL, "", "pre-bid", true, false},
            {Mediation::APPLOVIN, AdUnitType::BANNER, "", "floor", false, true},
            {Mediation::ADMOB, AdUnitType::REWARDED, "", "other network"},
            {Mediation::APPLOVIN, AdUnitType::REWARDED, "other platform", "first"},
            {Mediation::APPLOVIN, AdUnitType::REWARDED, "", "second"},
        };
    });
    EXPECT_THAT(calls, ElementsAre("started", "first"));
    EXPECT_TRUE(run.log.Has("Ad Unit not found: APPLOVIN - BANNER - Amazon:False"));
    EXPECT_TRUE(run.log.Has("⚠️ Banner ID is empty, banner won't be initialized"));
}

TEST_F(AdFrameTest, CappingRunsFromTheLoadAndNeverForMoreThanOneInterval) {
    SdkRun& run = Prepare(RemoteValues(R"("capping": 20)"));
    run.Start(UseNotingAds);
    calls.clear();
    run.engine.RunSeconds(19.9);
    EXPECT_FALSE(NorvikSdk::ShowInterstitial("early"));
    EXPECT_TRUE(NorvikSdk::ShowInterstitial("forced", true));
    run.engine.RunSeconds(0.2);
    EXPECT_TRUE(NorvikSdk::ShowInterstitial("due"));
    EXPECT_THAT(calls, ElementsAre("force forced", "show due"));

    Clock::SetWallClock(Clock::UtcNow() - 1h);
    EXPECT_EQ(NorvikSdk::GetTimeBeforeNextInterstitial(), 20);
    NorvikSdk::AdProvider()->AdStrategy().UpdateStrategy(-1);
    EXPECT_TRUE(NorvikSdk::ShowInterstitial("uncapped"));
}

TEST_F(AdFrameTest, TheBannerTakesOnlyItsNetworksPositionsAndEndsWithNoAds) {
    Prepare().Start(UseNotingAds);
    calls.clear();
    NorvikSdk::AdProvider()->SetBannerPosition(AdMobAdPosition::Top);
    NorvikSdk::AdProvider()->SetBannerPosition(MaxBannerPosition::TopCenter);
    NorvikSdk::HideBanner();
    NorvikSdk::SetNoAds(true);
    NorvikSdk::SetNoAds(false);
    NorvikSdk::ShowBanner();
    EXPECT_THAT(calls, ElementsAre("move banner", "hide banner"));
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
    Prepare().engine.RunSeconds(2);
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
    LoadConfigFromJson(R"({"configs": [
        {"adUnitTypeString": " rewarded ", "dynamicBiddingFloorEnabled": true}, {"adUnitTypeString": "REWARDED"},
        {"adUnitTypeString": "1"}, {"adUnitTypeString": "Interstitial", "dynamicBiddingFloorEnabled": true},
        {"adUnitTypeString": "video", "dynamicBiddingFloorEnabled": true}]})");
    for (const char* ignored : {"", "{", "[]", R"({"configs": null})", R"({"configs": [{}, 3]})"}) {
        LoadConfigFromJson(ignored);
    }
    EXPECT_THAT(GetEnabledAdUnits(), ElementsAre(REWARDED, INTERSTITIAL, BANNER));
    EXPECT_TRUE(IsDynamicBiddingEnabled(Mediation::ADMOB, REWARDED));
    EXPECT_FALSE(IsDynamicBiddingEnabled(Mediation::ADMOB, INTERSTITIAL));
    EXPECT_FALSE(IsDynamicBiddingEnabled(Mediation::ADMOB, MREC));

    LoadConfigFromJson(R"({"configs": []})");
    EXPECT_FALSE(HasAnyDynamicBiddingEnabled());
}

}  // namespace
}  // namespace glimmora
