// How each loader gets its ads.

#include "sdk/ads/ad_test.h"
#include "sdk/ads/admob/admob_floor_loader.h"
#include "sdk/ads/max/amazon_status.h"
#include "sdk/ads/max/max_dual_track_loader.h"

namespace glimmora {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr const char* kNoFill = R"({"ads": {"fill": 0}})";

/// A row of a table that needs a run of its own.
template <class Row>
class TableTest : public AdTest, public testing::WithParamInterface<Row> {};

// GoogleTest needs these names to be unique and made of letters, digits or underscores, which
// binds the `name` of each row.
const auto kRowName = [](const auto& info) { return info.param.name; };

/// The states that `read` goes through within `seconds`.
std::vector<std::string> Follow(SdkRun& run, double seconds, const std::function<std::string()>& read) {
    // The first state is taken before any time passes. The condition never holds, so the engine
    // runs for the full time, and a state is added only when it differs from the last. One that
    // comes and goes between two checks is not seen.
    std::vector<std::string> states{read()};
    run.engine.RunUntil(
        [&] {
            if (read() != states.back()) states.push_back(read());
            return false;
        },
        seconds);
    return states;
}

const DualTrack& Tracks() {
    // The cast to a reference throws if the SDK chose another loader, so a wrong setup fails here
    // rather than giving misleading states.
    auto& interstitial = dynamic_cast<NorvikInterstitialApplovinDualTrack&>(*NorvikSdk::NorvikInterstitial());
    return interstitial.GetLoader().Tracks();
}

// Track A comes first: "Ready Shown" means that A is in reserve and B is on the screen.
std::string TrackStates() {
    return NameOf(Tracks().a.state) + ' ' + NameOf(Tracks().b.state);
}

std::string FloorLoaderState() {
    auto& interstitial = dynamic_cast<NorvikInterstitialAdmobDynamicFloor&>(*NorvikSdk::NorvikInterstitial());
    return NameOf(interstitial.GetLoader().State());
}

TEST_P(EveryLoaderTest, AdsAreReadySoonAfterLaunch) {
    Prepare(GetParam()).Create();
    // The limit of 1.2 seconds covers everything after creation, including the network's own
    // start.
    EXPECT_TRUE(run->engine.RunUntil(
        [] { return NorvikSdk::IsRewardedAdReady() && NorvikSdk::IsInterstitialAdReady(); }, 1.2));
}

struct BackoffRow {
    const char* name;
    AdSetup setup;
    const char* format;
    std::vector<int> gaps;
};
using BackoffTest = TableTest<BackoffRow>;

TEST_P(BackoffTest, WaitsGrowAndASuccessStartsThemAfresh) {
    const BackoffRow& row = GetParam();
    const std::string unit = row.setup.Unit(row.format);
    Start(row.setup, kNoFill);
    // For MAX the gaps add up to 190 seconds, and another 64 would not fit into 200. AdMob's floor
    // loaders stop after three retries, so their lists end early.
    EXPECT_EQ(RequestGaps(unit, 200), row.gaps);

    SetTerms(R"({"revenue": 0.02})");
    // These loaders have given up by now and must be asked again. MAX is still retrying by itself.
    if (row.setup.adMob) {
        NorvikSdk::NorvikInterstitial()->LoadAd();
        NorvikSdk::NorvikRewarded()->LoadAd();
    }
    // The longest wait between retries is 64 seconds, so one is sure to fall within 65 and now
    // succeeds.
    Wait(65);
    // Fill is cut off before the show, so that the load that follows the ad fails and its first
    // wait can be measured.
    SetTerms(R"({"fill": 0})");
    ASSERT_TRUE(unit.ends_with("rewarded") ? ShowRewarded("any") : NorvikSdk::ShowInterstitial("any", true));
    // CloseAd would run four more frames, in which the next request could go out before
    // RequestGaps starts to watch for it.
    std::exchange(ad, std::nullopt)->onClosed();
    EXPECT_THAT(RequestGaps(unit, 3), ElementsAre(row.gaps.front()));
}

INSTANTIATE_TEST_SUITE_P(
    Ads, BackoffTest,
    testing::Values(BackoffRow{"MaxInterstitial", kMax, "interstitial", {2, 4, 8, 16, 32, 64, 64}},
                    BackoffRow{"MaxRewarded", kMax, "rewarded", {2, 4, 8, 16, 32, 64, 64}},
                    BackoffRow{"DualTrack", kMaxWithFloors, "rewarded", {2, 4, 8, 16, 32, 64, 64}},
                    BackoffRow{"AdMobFloorInterstitial", kAdMobWithFloors, "interstitial", {1, 2, 4}},
                    BackoffRow{"AdMobFloorRewarded", kAdMobWithFloors, "rewarded", {1, 4, 16}}),
    kRowName);

struct PreBidRow {
    const char* name;
    AdSetup setup;
    const char* failure;
    /// What MAX is given, if anything.
    const char* parameter;
    // The interstitial has a status of its own because its plain MAX loader reports a failed
    // pre-bid in other words than the rewarded ad and the banner do. With two tracks the texts
    // agree.
    const char* interstitialStatus;
    const char* otherStatus;
};
using PreBidTest = TableTest<PreBidRow>;

TEST_P(PreBidTest, LoadingFollowsAnyAnswer) {
    const PreBidRow& row = GetParam();
    StartAndLoad(row.setup, fmt::format(R"({{"amazon": {{"bids": {{"failure": "{}"}}}}}})", row.failure));
    NorvikSdk::ShowBanner();
    Wait(1);
    // An error or an exception counts as an answer, and loading goes on without a bid. Only
    // silence holds every format back for as long as this case runs.
    const bool answered = row.failure != std::string_view("silence");
    EXPECT_EQ(NorvikSdk::IsInterstitialAdReady(), answered);
    EXPECT_EQ(NorvikSdk::IsRewardedAdReady(), answered);
    EXPECT_EQ(banner.has_value(), answered);
    EXPECT_EQ(AmazonStatus::Of(AdKind::Interstitial), row.interstitialStatus);
    EXPECT_EQ(AmazonStatus::Of(AdKind::Rewarded), row.otherStatus);
    EXPECT_EQ(AmazonStatus::Of(AdKind::Banner), row.otherStatus);
    // After an exception or silence there is nothing to hand to MAX.
    if (!row.parameter) return;
    // With floors the rewarded bid goes to the floor unit, while the interstitial's still goes to
    // its ordinary unit.
    for (const char* unit :
         {"max-banner", "max-interstitial", row.setup.floors ? "max-rewarded-floor" : "max-rewarded"}) {
        EXPECT_TRUE(Max().unitParameters[unit].contains(row.parameter)) << unit;
    }
}

constexpr const char* kBid = "Initialized successfully";
constexpr const char* kNoBid = "The local Amazon client is set to fail";
INSTANTIATE_TEST_SUITE_P(
    Ads, PreBidTest,
    testing::Values(PreBidRow{"Bid", kMax, "none", "amazon_ad_response", kBid, kBid},
                    PreBidRow{"NoBid", kMax, "error", "amazon_ad_error", "Failed to initialize", kNoBid},
                    PreBidRow{"Exception", kMax, "exception", nullptr, "Failed to initialize", kNoBid},
                    PreBidRow{"Silence", kMax, "silence", nullptr, "Not Initialized", "Not Initialized"},
                    PreBidRow{"DualTrackBid", kMaxWithFloors, "none", "amazon_ad_response", kBid, kBid},
                    PreBidRow{"DualTrackNoBid", kMaxWithFloors, "error", "amazon_ad_error", kNoBid, kNoBid}),
    kRowName);

class PreBidSizeTest : public AdTest, public testing::WithParamInterface<bool> {};

TEST_P(PreBidSizeTest, TheBannerAsksForTheDevicesSizeAndTheRewardedAdForAVideo) {
    const bool tablet = GetParam();
    StartAndLoad(kMax, tablet ? R"({"max": {"tablet": true}})" : "{}");
    // The local bid spells out the pre-bid unit and the size it was asked for, so one comparison
    // checks both.
    const auto bid = [](const char* unit) { return Max().unitParameters[unit]["amazon_ad_response"]; };
    EXPECT_EQ(bid("max-banner"), tablet ? "max-banner-prebid 728x90" : "max-banner-prebid 320x50");
    EXPECT_EQ(bid("max-rewarded"), "max-rewarded-prebid 320x480");
    EXPECT_EQ(bid("max-interstitial"), "max-interstitial-prebid 0x0");
}

INSTANTIATE_TEST_SUITE_P(Ads, PreBidSizeTest, testing::Bool(),
                         [](const auto& row) { return row.param ? "Tablet" : "Phone"; });

struct StatesRow {
    const char* name;
    const char* services;
    std::vector<std::string> states;
    /// The floors of the last requests of the ordinary and the dynamic unit.
    double normalFloor;
    // Stays 0 when no floor was sent.
    double dynamicFloor;
};

// More than the local market pays by default, so a request with this floor is not filled.
constexpr const char* kHighFloor = R"({"nefta": {"floors": {"interstitial": 50}}})";
constexpr const char* kNoFloor = R"({"nefta": {"floors": {"interstitial": null}}})";
constexpr const char* kInsightsFail = R"({"nefta": {"insights": {"failure": "error"}}})";
constexpr const char* kInsightsThrow = R"({"nefta": {"insights": {"failure": "exception"}}})";
// No answer comes at all, so the loaders have to go on after a timeout of their own, within the
// time that the cases follow them.
constexpr const char* kInsightsSilent = R"({"nefta": {"insights": {"failure": "silence"}}})";

using DualTrackTest = TableTest<StatesRow>;

TEST_P(DualTrackTest, States) {
    const StatesRow& row = GetParam();
    Start(kMaxWithFloors, row.services);
    EXPECT_EQ(Follow(*run, 6, TrackStates), row.states);
    EXPECT_EQ(Market().ReportOf("max-interstitial").floor, row.normalFloor);
    EXPECT_EQ(Market().ReportOf("max-interstitial-floor").floor, row.dynamicFloor);
    // MAX's own retries are switched off just for a request that carries a floor; the plain
    // request leaves them on.
    EXPECT_EQ(Max().unitParameters["max-interstitial-floor"]["disable_auto_retries"],
              row.dynamicFloor > 0 ? "true" : "false");
}

// A stays in LoadingWithInsights for the whole run, whether its insight is missing or its floor is
// too high. B then loads without a floor, so one ad is still ready.
const std::vector<std::string> kOnlyBLoads{"Idle Idle", "LoadingWithInsights Idle",
                                           "LoadingWithInsights Loading", "LoadingWithInsights Ready"};
// Normally B asks with a floor of its own once A is ready. If the insights call throws, B starts
// at once, and the step in which A loads while B is idle is never seen.
INSTANTIATE_TEST_SUITE_P(Ads, DualTrackTest,
                         testing::Values(StatesRow{"BothLoadWithFloors",
                                                   "{}",
                                                   {"Idle Idle", "LoadingWithInsights Idle",
                                                    "Ready LoadingWithInsights", "Ready Ready"},
                                                   7.5,
                                                   7.5},
                                         StatesRow{"FloorTooHigh", kHighFloor, kOnlyBLoads, 50, 0},
                                         StatesRow{"NoInsightOfTheFormat", kNoFloor, kOnlyBLoads, 0, 0},
                                         StatesRow{"InsightsFail", kInsightsFail, kOnlyBLoads, 0, 0},
                                         StatesRow{"InsightsTimeOut", kInsightsSilent, kOnlyBLoads, 0, 0},
                                         StatesRow{"InsightsThrow",
                                                   kInsightsThrow,
                                                   {"Idle Idle", "LoadingWithInsights Loading",
                                                    "LoadingWithInsights Ready"},
                                                   0,
                                                   0}),
                         kRowName);

struct ChoiceRow {
    const char* name;
    // A keeps the default revenue of 0.012, against which this is measured.
    double revenueOfB;
    /// Units whose ad MAX no longer has.
    std::vector<std::string> expired;
    const char* states;
};
using ChoiceTest = TableTest<ChoiceRow>;

TEST_P(ChoiceTest, TheBetterPaidOfTwoReadyRequestsIsShown) {
    const ChoiceRow& row = GetParam();
    StartAndLoad(kMaxWithFloors,
                 fmt::format(R"({{"ads": {{"units": [{{"id": "max-interstitial-floor", "revenue": {}}}]}}}})",
                             row.revenueOfB));
    // Only MAX forgets the ad. The tracks still believe they are ready, which is why the next
    // check holds even when both ads are gone.
    for (const std::string& unit : row.expired) Max().loadedAds.erase(unit);
    EXPECT_TRUE(NorvikSdk::IsInterstitialAdReady());
    // The better paid track is tried first. If its ad is gone, it starts to load again and the
    // other one is shown, so the call fails only when both have expired.
    EXPECT_EQ(NorvikSdk::ShowInterstitial("next_level", true), row.expired.size() < 2);
    EXPECT_EQ(TrackStates(), row.states);
    // With both expired no ad is up, and CloseAd would throw.
    if (ad) CloseAd(true);
    Wait(1);
    EXPECT_EQ(TrackStates(), "Ready Ready");
}

// At equal revenue A is shown.
INSTANTIATE_TEST_SUITE_P(
    Ads, ChoiceTest,
    testing::Values(ChoiceRow{"APaysMore", 0.010, {}, "Shown Ready"},
                    ChoiceRow{"Tie", 0.012, {}, "Shown Ready"},
                    ChoiceRow{"BPaysMore", 0.013, {}, "Ready Shown"},
                    ChoiceRow{"BExpired", 0.013, {"max-interstitial-floor"}, "Shown LoadingWithInsights"},
                    ChoiceRow{"AExpired", 0.010, {"max-interstitial"}, "LoadingWithInsights Shown"},
                    ChoiceRow{"BothExpired",
                              0.010,
                              {"max-interstitial", "max-interstitial-floor"},
                              "LoadingWithInsights Loading"}),
    kRowName);

using FloorLoaderTest = TableTest<StatesRow>;

TEST_P(FloorLoaderTest, States) {
    const StatesRow& row = GetParam();
    Start(kAdMobWithFloors, row.services);
    // Twenty seconds leave room for the retries after 1, 2 and 4 seconds, so the row without fill
    // is followed until the loader goes idle.
    EXPECT_EQ(Follow(*run, 20, FloorLoaderState), row.states);
    EXPECT_EQ(Market().ReportOf("admob-interstitial").floor, row.normalFloor);
    EXPECT_EQ(Market().ReportOf("admob-interstitial-floor").floor, row.dynamicFloor);
}

const std::vector<std::string> kWithFloor{"WaitingForInsights", "LoadingWithFloor", "Ready"};
// The ordinary unit is asked without a floor, either because no usable one came or because the
// request with it was not filled.
const std::vector<std::string> kBackfill{"WaitingForInsights", "LoadingWithoutFloor", "Ready"};
// Floors are cut to whole cents: 0.0199 becomes 0.01, and 0.004 becomes nothing, which skips the
// floor request. The same happens for a value too large to use. Without fill the floor is tried
// once, and the three retries all go out without it. If the insights call throws, the wait for
// them is already over when the first state is read.
INSTANTIATE_TEST_SUITE_P(
    Ads, FloorLoaderTest,
    testing::Values(
        StatesRow{"FloorIsRoundedDown", R"({"nefta": {"floors": {"interstitial": 0.0199}}})", kWithFloor, 0,
                  0.01},
        StatesRow{"FloorBelowACent", R"({"nefta": {"floors": {"interstitial": 0.004}}})", kBackfill, 0, 0},
        StatesRow{"FloorOutOfRange", R"({"nefta": {"floors": {"interstitial": 1e300}}})", kBackfill, 0, 0},
        StatesRow{"NoInsightOfTheFormat", kNoFloor, kBackfill, 0, 0},
        StatesRow{"InsightsFail", kInsightsFail, kBackfill, 0, 0},
        StatesRow{"InsightsTimeOut", kInsightsSilent, kBackfill, 0, 0},
        StatesRow{"InsightsThrow", kInsightsThrow, {"LoadingWithoutFloor", "Ready"}, 0, 0},
        StatesRow{"FloorTooHigh",
                  kHighFloor,
                  {"WaitingForInsights", "LoadingWithFloor", "LoadingWithoutFloor", "Ready"},
                  0,
                  50},
        StatesRow{"NoFill",
                  kNoFill,
                  {"WaitingForInsights", "LoadingWithFloor", "LoadingWithoutFloor", "WaitingForRetry",
                   "LoadingWithoutFloor", "WaitingForRetry", "LoadingWithoutFloor", "WaitingForRetry",
                   "LoadingWithoutFloor", "Idle"},
                  0,
                  7.5}),
    kRowName);

TEST_F(AdTest, AFloorRequestCarriesCentsInPlaceOfTheUserId) {
    // A floor of 21.5 is too high to be filled, so the loader goes on to the ordinary unit and one
    // run yields both requests. In cents the floor is 2150. Only the ordinary request names the
    // user.
    StartAndLoad(kAdMobWithFloors,
                 R"({"analytics": {"instance_id": "someone"}, "nefta": {"floors": {"rewarded": 21.5}}})");
    EXPECT_THAT(AdMob().LastRequestOf("admob-rewarded-floor").extras,
                ElementsAre(Pair("rusd", "2150"), Pair("waterfall_ceiling_usd_cents", "21500")));
    EXPECT_THAT(AdMob().LastRequestOf("admob-rewarded").extras, ElementsAre(Pair("user_id", "someone")));

    // The loader already holds an ad, so the call is turned down with a log line that names its
    // state.
    NorvikSdk::NorvikRewarded()->LoadAd();
    EXPECT_TRUE(run->log.Has("LoadAd() called but ad is already loading or ready (state: Ready)."));
}

TEST_F(AdTest, ThePreloaderKeepsThreeAdsAndRefillsAfterADrought) {
    StartAndLoad(kAdMob);
    // Fill has to stop before the loop. Otherwise each ad shown could be replaced and the loop
    // might not end.
    SetTerms(R"({"fill": 0})");
    int shown = 0;
    // Each ad is closed before the next is asked for, since the fixture allows only one on the
    // screen. The count is then the number of ads held in advance.
    for (; NorvikSdk::ShowInterstitial("next_level", true); ++shown) CloseAd(true);
    EXPECT_EQ(shown, 3);
    EXPECT_TRUE(run->log.Has("Preload ad configuration admob-interstitial was exhausted"));

    // Empty terms bring back the default fill. The preloader must recover by itself, as nothing
    // here asks it to load.
    SetTerms("{}");
    Wait(6);
    EXPECT_TRUE(NorvikSdk::IsInterstitialAdReady());
}

}  // namespace
}  // namespace glimmora
