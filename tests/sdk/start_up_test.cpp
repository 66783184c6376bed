/*
 * Starts the whole SDK against local clients that are told to fail, throw, stay silent or answer
 * late, and checks the order of events, the ready report and the log. A table takes one client at
 * a time and starts each row twice over the same folder, as a new install and as a known one. The
 * tests after it cover what outlasts a run, such as fetched values and a refused consent, and then
 * broken assets, late subscribers and the connection watch.
 */
#include <nlohmann/json.hpp>

#include "clients/clients.h"
#include "clients/local/ads/local_max.h"
#include "clients/local/local_screens.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "sdk/sdk_run.h"
#include "support/loopback_server.h"

namespace glimmora {
namespace {

using testing::ElementsAre;

// These texts are JSON members without their outer braces, which RemoteValues adds.
constexpr const char* kAdMob = R"("mediation": "admob")";
constexpr const char* kFloors = R"("dynamic_bidding_floor_config": {"configs": [
    {"adUnitTypeString": "Rewarded", "dynamicBiddingFloorEnabled": true},
    {"adUnitTypeString": "Banner", "dynamicBiddingFloorEnabled": true},
    {"adUnitTypeString": "Interstitial", "dynamicBiddingFloorEnabled": true}]})";
// SdkRun writes one word per event as it arrives, so comparing with these strings checks the order
// as well as the presence of events.
constexpr const char* kAllWell = "fetched ads ready initialized ";
constexpr const char* kOffline = "unfetched ads ready initialized ";
constexpr const char* kNoAds = "fetched no-ads ready initialized ";
constexpr const char* kLateAds = "fetched ready initialized ads ";

struct StartUpCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    /// One client, and what it is set to do.
    const char* client;
    const char* behaviour;
    const char* remoteValues;
    /// Before the end of the first session's cooldown.
    std::string events;
    /// Each service that the report does not list as initialized.
    const char* notInitialized;
    // Part of a log line, looked for on the first launch only.
    const char* logged;
    // APPLOVIN stands unless the fetched values name admob alone and in lower case. The rows in
    // which analytics fails expect ADMOB: there the start ends before the fetch.
    Mediation mediation = Mediation::APPLOVIN;
};

constexpr const char* kError = R"("failure": "error")";
constexpr const char* kThrows = R"("failure": "exception")";
// No answer ever comes. The fetch, MAX and the migration are then given up after a while, whereas
// attribution is not waited for at all, as the 0ms in its row shows.
constexpr const char* kSilent = R"("failure": "silence")";
// Seven seconds is past the five that an ad network or the migration gets. Analytics, the fetch
// and consent are waited for that long, and those rows still end fully ready.
constexpr const char* kLate = R"("delay": 7)";
constexpr Mediation ADMOB = Mediation::ADMOB;

// clang-format off
const StartUpCase kCases[] = {
    {"AllWell", "max", "", "", kAllWell, "", "NorvikSDK Fully Ready!"},
    {"AnalyticsFails", "analytics", kError, "", "ready ", "Firebase=Failed Firebase Remote Config=NotInitialized ",
     "CRITICAL service Firebase failed: Critical service Firebase failed to initialize! State: Failed", ADMOB},
    {"AnalyticsThrows", "analytics", kThrows, "", "ready ", "Firebase=Failed Firebase Remote Config=NotInitialized ",
     "[Firebase] Initialization failed: ", ADMOB},
    {"AnalyticsGivesAShortId", "analytics", R"("instance_id": "abc")", "", "ready ",
     "Firebase=Failed Firebase Remote Config=NotInitialized ", "Returned empty or invalid user ID", ADMOB},
    {"AnalyticsIsLate", "analytics", kLate, "", kAllWell, "", "Firebase (7000ms)"},
    {"FetchFails", "remote_config", kError, kAdMob, kOffline, "Firebase Remote Config=Failed ", "Fetch unsuccessful: Failure"},
    {"FetchThrows", "remote_config", kThrows, "", kOffline, "Firebase Remote Config=Failed ", "] Fetch failed: "},
    {"FetchIsLate", "remote_config", kLate, "", kAllWell, "", "Remote Config (7033ms)"},
    {"FetchIsNotAnswered", "remote_config", kSilent, "", kOffline, "Firebase Remote Config=Failed ",
     "Network error: Please check internet connection. "},
    {"AttributionThrows", "attribution", kThrows, "", kAllWell, "Adjust=Failed ", "[Adjust] Initialization failed: "},
    {"AttributionIsSilent", "attribution", kSilent, "", kAllWell, "", "Adjust (0ms)"},
    {"AmazonFails", "amazon", kError, "", kAllWell, "Amazon=Failed ", "[Amazon] Initialization failed: "},
    {"MigrationCannotStart", "legacy_preferences", kError, "", kAllWell, "", "Failed to create plugin instance"},
    {"MigrationThrows", "legacy_preferences", kThrows, "", kAllWell, "", "Fully Ready!"},
    {"MigrationIsLate", "legacy_preferences", kLate, "", kAllWell, "", "Fully Ready!"},
    {"MigrationIsSilent", "legacy_preferences", kSilent, "", kAllWell, "", "Fully Ready!"},
    {"Floors", "nefta", "", kFloors, kAllWell, "", "Waiting 500ms for Nefta"},
    {"InsightsFail", "nefta", kThrows, kFloors, kAllWell, "Nefta=Failed ", "continuing with AppLovin without dynamic"},
    {"MaxFails", "max", kError, "", kNoAds, "AppLovin MAX=Failed ", "issues: Ad provider failed to initialize"},
    {"MaxThrows", "max", kThrows, "", kNoAds, "AppLovin MAX=Failed ", "[AppLovin MAX] Initialization failed: "},
    {"MaxIsLate", "max", kLate, "", kLateAds, "AppLovin MAX=Initializing ", "AppLovin timed out after 5000ms"},
    {"MaxIsSilent", "max", kSilent, "", "fetched ready initialized ", "AppLovin MAX=Initializing ", "timed out"},
    {"BothNetworksNamed", "max", "", R"("mediation": "admob,applovin")", kAllWell, "", "mediation: APPLOVIN"},
    {"NetworkNamedInCapitals", "max", "", R"("mediation": "ADMOB")", kAllWell, "", "mediation: APPLOVIN"},
    {"AdMob", "admob", "", kAdMob, kAllWell, "", "[AdMob] SDK initialized successfully", ADMOB},
    {"AdMobFails", "admob", kError, kAdMob, kNoAds, "AdMob=Failed ", "[AdMob] SDK initialization failed", ADMOB},
    {"AdMobThrows", "admob", kThrows, kAdMob, kNoAds, "AdMob=Failed ", "[AdMob] Initialization failed: ", ADMOB},
    {"AdMobIsLate", "admob", kLate, kAdMob, kLateAds, "AdMob=Initializing ", "AdMob timed out after 5000ms", ADMOB},
    {"ConsentIsNotRequired", "consent", R"("required": false)", kAdMob, kAllWell, "", "Consent updated: NotRequired", ADMOB},
    {"ConsentFails", "consent", kError, kAdMob, kAllWell, "", "[AdMob] Consent gathering failed: ", ADMOB},
    {"ConsentThrows", "consent", kThrows, kAdMob, "fetched ready ", "", "Error during SDK initialization: ", ADMOB},
    {"ConsentIsLate", "consent", kLate, kAdMob, kAllWell, "", "Consent updated: Obtained", ADMOB},
};
// clang-format on

std::string NotInitialized(const SdkInitInfo& report) {
    // A service that is absent from the report is not named, so an empty result says only that no
    // listed service falls short of Initialized.
    std::string list;
    for (const auto& [name, state] : report.servicesStatus) {
        if (state != ServiceInitState::Initialized) list += name + "=" + NameOf(state) + " ";
    }
    return list;
}

/// Each case starts a new install, and again after it an install that has been started before.
class StartUpTable : public SdkTest, public testing::WithParamInterface<StartUpCase> {
protected:
    void Check(bool firstLaunch) const {
        const StartUpCase& row = GetParam();
        Json services = Json::parse(RemoteValues(row.remoteValues));
        // The update adds to the client's members: in a remote_config row the failure joins the
        // values already there. An empty behaviour formats to {}, which adds nothing.
        services[row.client].update(Json::parse(fmt::format("{{{}}}", row.behaviour)));
        services["free_running_threads"] = true;

        RunOnce(services.dump(), [&](SdkRun& run) {
            const SdkInitInfo& report = run.Start();
            // The report is a copy taken at the ready event, so running on does not alter the
            // states compared below. 101 seconds outlast the 100-second cooldown and let ads that
            // are 7 seconds late answer; a second ready event would show in the event string.
            run.engine.RunSeconds(101);

            // The cooldown event is expected only after a start that raised initialized, and only
            // in the first session of an install.
            const bool coreReady = row.events.find("initialized") != std::string::npos;
            EXPECT_EQ(run.events, row.events + (coreReady && firstLaunch ? "cooldown " : ""));
            EXPECT_EQ(report.isCoreReady, coreReady);
            // Ads that fail or come late keep the start from being fully ready. A failed fetch
            // does not, and neither does a failed Adjust, Amazon or Nefta service.
            EXPECT_EQ(report.isFullyReady, row.events == kAllWell || row.events == kOffline);
            EXPECT_EQ(report.HasErrors(), !report.isFullyReady);
            EXPECT_EQ(report.activeMediation, row.mediation);
            EXPECT_EQ(NotInitialized(report), row.notInitialized);
            EXPECT_TRUE(NorvikSdk::HasStartUpEnded());
            // A known install may skip the step that logs this text, for instance asking for an
            // analytics id that is already kept.
            EXPECT_TRUE(!firstLaunch || run.log.Has(row.logged)) << row.logged;
            // So that the next run asks for consent again.
            Clients::Consent().Reset();
        });
    }
};

TEST_P(StartUpTable, RaisesItsEventsInOrderAndReportsOnce) {
    Check(true);
    Check(false);
}

INSTANTIATE_TEST_SUITE_P(, StartUpTable, testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

using StartUpTest = SdkTest;

TEST_F(StartUpTest, OfflineKeepsTheValuesOfTheLastFetchButNotItsMediation) {
    const auto capping = [] { return NorvikSdk::GetRemoteConfigData()->Capping(); };
    const char* offline = R"({"remote_config": {"url": "http://127.0.0.1:1", "delay": 0}})";
    const auto expectOffline = [&](float expectedCapping) {
        RunOnce(offline, [&](SdkRun& run) {
            EXPECT_EQ(run.Start().activeMediation, Mediation::APPLOVIN);
            EXPECT_EQ(run.events, kOffline);
            EXPECT_EQ(capping(), expectedCapping);
        });
    };
    // Before any fetch the capping is the default 60. The fetched 12.5 then outlives its run,
    // while the admob fetched with it does not: the next offline start is back on APPLOVIN.
    expectOffline(60);
    RunOnce(RemoteValues(R"("capping": 12.5, "mediation": "admob")"), [](SdkRun& run) { run.Start(); });
    expectOffline(12.5f);
}

TEST_F(StartUpTest, ATestersSwitchDecidesTheMediation) {
    RunOnce("{}", [](SdkRun& run) {
        // The switch works by being present: even the value 0 selects ADMOB.
        Prefs::SetInt("force_admob_mediation", 0);
        EXPECT_EQ(run.Start().activeMediation, Mediation::ADMOB);
    });
    RunOnce(RemoteValues(kAdMob), [](SdkRun& run) {
        Prefs::SetInt("force_applovin_mediation", 1);
        EXPECT_EQ(run.Start().activeMediation, Mediation::APPLOVIN);
    });
    // With both switches set, APPLOVIN wins.
    RunOnce(RemoteValues(kAdMob), [](SdkRun& run) {
        Prefs::SetInt("force_admob_mediation", 1);
        Prefs::SetInt("force_applovin_mediation", 1);
        EXPECT_EQ(run.Start().activeMediation, Mediation::APPLOVIN);
    });
}

TEST_F(StartUpTest, MaxLearnsTheUserAndTheUnitsThatHaveFloors) {
    const SdkInitInfo& report = Prepare(RemoteValues(kFloors)).Start();
    const auto& max = dynamic_cast<LocalMax&>(Clients::Max());
    EXPECT_TRUE(report.isDynamicBiddingEnabled);
    EXPECT_EQ(max.userId, report.firebaseUserId);
    // The remote values give the banner a floor too, but only the rewarded and interstitial units
    // are named to MAX.
    EXPECT_EQ(max.extraParameters.at("disable_b2b_ad_unit_ids"), "max-rewarded-floor,max-interstitial-floor");
}

TEST_F(StartUpTest, ARefusalOfConsentIsRememberedAndStopsNothing) {
    // The first launch shows the form once. The second remembers the refusal and shows none, yet
    // logs the same line and is fully ready as well.
    for (const int expectedForms : {1, 0}) {
        RunOnce(RemoteValues(kAdMob), [&](SdkRun& run) {
            int forms = 0;
            LocalScreens::showConsentForm = [&](const std::function<void(bool)>& answer) {
                ++forms;
                answer(false);
            };
            EXPECT_TRUE(run.Start().isFullyReady);
            EXPECT_EQ(forms, expectedForms);
            EXPECT_TRUE(run.log.Has("AdMob consent gathering had issues, continuing anyway"));
        });
    }
}

TEST_F(StartUpTest, AMissingOrBrokenAssetEndsInAReport) {
    // The runs below all read this copy. Each step breaks one more asset and repairs none, so the
    // order of the steps matters.
    const auto assets = CopyAssets();
    const auto expectFailure = [&](const char* error, const char* events) {
        RunOnce("{}", [&](SdkRun& run) {
            EXPECT_EQ(run.Start().errorMessage, "Core services failed to initialize");
            EXPECT_EQ(run.events, events);
            EXPECT_TRUE(run.log.Has(error)) << error;
            NorvikSdk::ShowBanner();
            NorvikSdk::SendAdjustLevelEvent(1);
        });
    };
    // Two files that end in the same name count as two defaults. This is noticed at the fetch,
    // hence the unfetched event; the broken settings below end the start before any fetch event.
    std::filesystem::copy(assets / "GameRemoteConfigDefault.json", assets / "TwinRemoteConfigDefault.json");
    expectFailure("has two defaults", "unfetched ready ");
    // A number where a truth value belongs makes the whole asset unusable, and it is then reported
    // like a missing one.
    Files::Replace(assets / "NorvikSdkSettings.json", R"({"INITIALYZE_MANUALLY": 3})");
    expectFailure("NorvikSdkSettings is null, please create a NorvikSdkSettings asset in the", "ready ");
    std::filesystem::remove(assets / "NorvikSdkData.json");
    expectFailure("NorvikSdkData is null, please create a NorvikSdkData asset in the", "ready ");
}

TEST_F(StartUpTest, AManualStartWaitsForItsCallAndASecondFacadeGivesWay) {
    SdkRun& run = Prepare();
    // The setting is made before any frame runs, so the start finds it and waits for Initialize.
    const NorvikSdk& first =
        run.Create([](NorvikSdk& sdk) { sdk.settings.emplace().INITIALYZE_MANUALLY = true; });
    // Held as a Ref, which tests false once the second facade is gone; a plain reference could not
    // tell.
    const Ref<NorvikSdk> second = run.Create();
    run.engine.RunSeconds(2);
    EXPECT_FALSE(second);
    EXPECT_EQ(NorvikSdk::Instance(), &first);
    EXPECT_EQ(run.events, "");

    NorvikSdk::Initialize();
    run.engine.RunSeconds(2);
    EXPECT_EQ(run.events, kAllWell);
    EXPECT_THAT(run.log.Lines(Log::Level::Error), ElementsAre());
}

TEST_F(StartUpTest, ALateSubscriberIsCalledAtOnceAndNotStored) {
    Prepare().Start();
    std::string calls;
    const Owner run = Owner::WholeRun();
    NorvikSdk::OnRemoteConfigFetched.Subscribe(run, [&](LastFetchStatus status) { calls += NameOf(status); });
    // The late call brings null in place of the report, so a handler must test the pointer before
    // using it. The ad event below is not repeated for a late subscriber at all; a call would add
    // a question mark.
    NorvikSdk::OnSDKReady.Subscribe(run,
                                    [&](const SdkInitInfo* report) { calls += report ? "?" : " ready"; });
    NorvikSdk::OnAdProviderInitialized.Subscribe(run, [&](bool) { calls += "?"; });
    // A handler that had been stored would add Failure to the text here.
    NorvikSdk::OnRemoteConfigFetched.Invoke(LastFetchStatus::Failure);
    EXPECT_EQ(calls, "Success ready");
}

TEST_F(StartUpTest, TheConnectionIsWatchedOnlyWhenTheRemoteRecordSaysSo) {
    // The watch needs the member to be present and true. A record without it, or a string that
    // holds no valid JSON, leaves the watch off, and the start is fully ready all the same.
    const std::pair<const char*, bool> cases[] = {
        {R"({"IsAirplaneModeEnabled": true, "CheckIntervalSeconds": 9})", true},
        {R"({"CheckIntervalSeconds": 9})", false},
        {R"("{broken")", false},
    };
    for (const auto& [record, expected] : cases) {
        RunOnce(RemoteValues(std::string(R"("airplane_mode_config": )") + record),
                [want = expected](SdkRun& run) {
                    // The probe is redirected before the start, so the watch does not depend on
                    // the network of the machine.
                    Clients::Installed().endpoints.probe = LoopbackServer::DeadAddress();
                    EXPECT_TRUE(run.Start().isFullyReady);
                    EXPECT_EQ(run.log.Has("[InternetConnectionService] Initialized - Check: 9s"), want);
                });
    }
}

TEST_F(StartUpTest, AWatchIntervalOrPeriodBelowASecondTakesTheDefault) {
    struct Case {
        const char* members;
        const char* watch;
        std::size_t warnings;
    };
    // Each value below one second is replaced by 5 and gives one warning: -1 and 0 give two, 0 and
    // 7 give one. A value of exactly 1 is accepted.
    const Case cases[] = {
        {R"("CheckIntervalSeconds": -1, "DisconnectConfirmationSeconds": 0)", "Check: 5s, Confirmation: 5s",
         2},
        {R"("CheckIntervalSeconds": 0, "DisconnectConfirmationSeconds": 7)", "Check: 5s, Confirmation: 7s",
         1},
        {R"("CheckIntervalSeconds": 1, "DisconnectConfirmationSeconds": 1)", "Check: 1s, Confirmation: 1s",
         0},
    };
    for (const Case& each : cases) {
        const std::string record = fmt::format(R"({{"IsAirplaneModeEnabled": true, {}}})", each.members);
        RunOnce(RemoteValues(R"("airplane_mode_config": )" + record), [each](SdkRun& run) {
            Clients::Installed().endpoints.probe = LoopbackServer::DeadAddress();
            run.Start();
            EXPECT_TRUE(run.log.Has(fmt::format("[InternetConnectionService] Initialized - {}", each.watch)))
                << each.members;
            EXPECT_EQ(run.log.Lines("is below one second, so the default 5 is used").size(), each.warnings)
                << each.members;
        });
    }
}

TEST_F(StartUpTest, TheKeysAreReadFromTheirFileAndNeverLogged) {
    SdkRun& run = Prepare();
    run.Start();
    for (const NorvikBU unit : {NorvikBU::TARRIN_GAMES, NorvikBU::FERROW_LAB}) {
        for (const std::string& key : {NorvikSdkData::GetApplovinKey(unit), NorvikSdkData::GetMaxAPIKey(unit),
                                       NorvikSdkData::GetAdjustAPIKey(unit)}) {
            // The length is checked first, because a log search for a missing or very short key
            // would prove little.
            EXPECT_GE(key.size(), 20U);
            EXPECT_FALSE(run.log.Has(key));
        }
    }
    // NONE throws for one key and is answered for another below, so a caller cannot treat the
    // getters alike.
    EXPECT_ANY_THROW(NorvikSdkData::GetApplovinKey(NorvikBU::NONE));
    EXPECT_ANY_THROW(NorvikSdkData::GetPrivacyUrl(static_cast<NorvikBU>(7)));
    EXPECT_EQ(NorvikSdkData::GetMaxAPIKey(NorvikBU::NONE), "");
}

}  // namespace
}  // namespace glimmora
