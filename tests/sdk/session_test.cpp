/*
 * Checks what the SDK keeps from one app start to the next: the session count, the install time,
 * the preferences taken over and the level events already sent. Tests that restart the app call
 * RunOnce repeatedly over one folder, so preferences and outbox carry on while the engine's clock
 * begins at the same instant again. To let time pass between starts, a test moves the wall clock
 * or stores an earlier install time, and does so before Start.
 */
#include <nlohmann/json.hpp>

#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "sdk/sdk_run.h"
#include "support/outbox.h"

namespace glimmora {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using SessionTest = SdkTest;

/// When a test engine starts, in Unix milliseconds.
constexpr std::int64_t kNoon = 1'772'366'400'000;

// The outbox belongs to the folder, so the tokens of earlier runs come first.
std::vector<std::string> SentTokens() {
    std::vector<std::string> tokens;
    for (const Json& event : ReadOutbox("attribution", "event")) tokens.push_back(event["token"]);
    return tokens;
}

TEST_F(SessionTest, TwoStartsCountTwoSessionsOfOneInstall) {
    // Without delays both runs read the clock at the same frame, so a shift of 36 hours gives
    // exactly 1.5 days.
    const char* instant = R"({"analytics": {"delay": 0}, "remote_config": {"delay": 0}})";
    RunOnce(instant, [](SdkRun& run) {
        const SdkInitInfo& report = run.Start();
        EXPECT_TRUE(report.isFirstSession);
        EXPECT_EQ(report.sessionCount, 1);
        EXPECT_EQ(report.daysSinceInstall, 0);
        run.engine.RunSeconds(30);
        // The cooldown is 100 seconds and begins at about the ready report: 100 - 30 = 70.
        EXPECT_NEAR(NorvikSdk::Instance()->GetRemainTimeBeforeFirstSessionAd(), 70, 0.2);
    });
    RunOnce(instant, [](SdkRun& run) {
        Clock::SetWallClock(Clock::UtcNow() + 36h);
        const SdkInitInfo& report = run.Start();
        EXPECT_FALSE(report.isFirstSession);
        EXPECT_EQ(report.daysSinceInstall, 1.5f);
        EXPECT_EQ(NorvikSdk::Instance()->GetRemainTimeBeforeFirstSessionAd(), -1);
        EXPECT_EQ(Prefs::GetInt("session"), 2);
        // Two frames in, once the remote values are read.
        EXPECT_EQ(Prefs::GetString("install_t"), std::to_string(kNoon + 33));

        const Json starts = ReadOutbox("analytics", "pelmora_app_start");
        ASSERT_EQ(starts.size(), 2U);
        EXPECT_EQ(starts[0]["parameters"].dump(), R"({"first_session":"True"})");
        EXPECT_EQ(starts[1]["parameters"].dump(), R"({"first_session":"False"})");
        EXPECT_EQ(starts[0]["user_id"], report.firebaseUserId);
        EXPECT_EQ(starts[1]["user_id"], report.firebaseUserId);
        EXPECT_THAT((starts[1]["user_properties"].get<std::map<std::string, std::string>>()),
                    testing::IsSupersetOf({testing::Pair("tarrin_first_open_day", "20260301"),
                                           testing::Pair("sdk_mediation", "APPLOVIN"),
                                           testing::Pair("sdk_version", "2.7.0"),
                                           testing::Pair("pelmora_ua_network", "Organic"),
                                           testing::Pair("pelmora_ua_campaign", "unknown")}));
    });
}

TEST_F(SessionTest, AnInstallTimeIsReadInEveryFormThatWasEverStored) {
    struct Case {
        Prefs::Value stored;
        const char* storedAfter;
        const char* day;
    };
    // An int counts seconds and is rewritten as milliseconds: 1,700,000,000 becomes 1.7E+12. Text
    // is left as it stands, and when it is no number or far too large, the day is that of time
    // zero.
    const Case cases[] = {
        {1'700'000'000, "1.7E+12", "20231114"},
        {"1,700,000,000,000.9", "1,700,000,000,000.9", "20231114"},
        {"yesterday", "yesterday", "19700101"},
        {"1e300", "1e300", "19700101"},
    };
    for (const Case& row : cases) {
        RunOnce("{}", [&](SdkRun& run) {
            // The rows share one folder, so the preferences of the row before must go first.
            Prefs::DeleteAll();
            if (const int* seconds = std::get_if<int>(&row.stored)) {
                Prefs::SetInt("install_t", *seconds);
            } else {
                Prefs::SetString("install_t", std::get<std::string>(row.stored));
            }
            // A stored install time makes this a later session, even when its text cannot be read.
            EXPECT_FALSE(run.Start().isFirstSession);
            EXPECT_EQ(Prefs::GetString("install_t"), row.storedAfter);
            EXPECT_EQ(Prefs::GetString("first_open_day"), row.day);
        });
    }
}

TEST_F(SessionTest, TheFirstRunTakesOverTheOldPreferences) {
    // A line is a type, a name, a colon and a value. Lines that do not fit are skipped without
    // stopping the rest: the second install_t does not replace the first, and nosound:true is
    // dropped where nomusic:1 is taken.
    Files::Replace(folder.Path() / "legacy_preferences.txt",
                   "Int install_t:1700000000\nInt session:4\nInt other:1\nInt no colon\nnonsense\n"
                   "Float volume:0.5:dropped\nBool nomusic:1\nBool nosound:true\nLong install_t:soon\n");
    const SdkInitInfo& report = Prepare().Start();
    EXPECT_FALSE(report.isFirstSession);
    EXPECT_EQ(report.sessionCount, 5);
    EXPECT_EQ(Prefs::GetString("install_t"), "1700000000000");
    EXPECT_EQ(Prefs::GetString("first_open_day"), "20231114");
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.5f);
    EXPECT_EQ(Prefs::GetInt("nomusic"), 1);
    EXPECT_FALSE(Prefs::Has("nosound") || Prefs::Has("other"));
}

TEST_F(SessionTest, AMigrationGetsFiveSecondsAndChangesNothingAfterThem) {
    Files::Replace(folder.Path() / "legacy_preferences.txt", "Long install_t:1700000000000\nInt session:4\n");
    // The answer is due at 8 seconds. At 4.9 the start still waits, at 5.9 it has reported, and by
    // 10.9 the late answer has come and the session count is still 1, not 5.
    SdkRun& run = Prepare(R"({"legacy_preferences": {"delay": 8}})");
    run.Create();
    run.engine.RunSeconds(4.9);
    EXPECT_FALSE(run.log.Has("Phase 1"));
    run.engine.RunSeconds(1);
    EXPECT_TRUE(run.report.value().isFirstSession);
    run.engine.RunSeconds(5);
    EXPECT_EQ(Prefs::GetInt("session"), 1);
}

TEST_F(SessionTest, LevelEventsGoAtEveryReportAndRetentionEventsOncePerInstall) {
    // An entry is a level, a number of days since install and a token. It is sent once, when both
    // numbers are reached.
    const NorvikAdjustLevelEventRetentionBasedContainer retention{
        {{10, 3, "l10d3"}, {15, 1, "l15d1"}, {10, 5, "l10d5"}}};
    const std::string services = RemoteValues(
        R"("level_events": "12,first,12,second", "level_event_generic": "any", "level_events_retention_based": )" +
        retention.ToJson());

    RunOnce(services, [](SdkRun& run) {
        // One minute short of five days, so the entries for three days and one day are due and the
        // one for five is not.
        Prefs::SetString("install_t",
                         std::to_string(kNoon - std::chrono::milliseconds(24h * 5 - 1min).count()));
        run.Start();
        for (const int level : {12, 12, 15}) NorvikSdk::SendAdjustLevelEvent(level);
        // The first 12 sends first, any and l10d3, the second 12 first and any, and 15 any and
        // l15d1. Of the two tokens listed for level 12 the earlier one wins.
        EXPECT_THAT(SentTokens(), ElementsAre("first", "any", "l10d3", "first", "any", "any", "l15d1"));
        EXPECT_EQ(Prefs::GetInt("10_3"), 1);
    });
    RunOnce(services, [](SdkRun& run) {
        Clock::SetWallClock(Clock::UtcNow() + 2min);
        run.Start();
        EXPECT_EQ(NorvikSdk::GetCurrentLevel(), 15);
        // The install is now five days and one minute old, and the start itself sends l10d5 for
        // the kept level 15: 7 + 1 = 8.
        EXPECT_EQ(SentTokens().size(), 8U);
        EXPECT_EQ(SentTokens().back(), "l10d5");
    });
}

TEST_F(SessionTest, APurchaseIsReportedLessTaxAndTheStoresShare) {
    const SdkInitInfo& report = Prepare().Start();
    NorvikSdk::IAP("coins", 4'990'000, "EUR", "t1");
    NorvikSdk::IAP("coins", 4'990'000, "eur", "t2");
    const Json events = ReadOutbox("attribution", "event");
    ASSERT_EQ(events.size(), 2U);
    // Prices come in millionths. EUR gives 4.99 / 1.2 * 0.85 = 3.5346. The currency code is
    // matched with its case, so eur has no tax taken off: 4.99 * 0.85 = 4.2415.
    EXPECT_NEAR(events[0]["revenue"].get<double>(), 3.5345833, 1e-6);
    EXPECT_NEAR(events[1]["revenue"].get<double>(), 4.2415, 1e-6);
    EXPECT_EQ(events[0]["callback_parameters"]["user_id"], report.firebaseUserId);
}

}  // namespace
}  // namespace glimmora
