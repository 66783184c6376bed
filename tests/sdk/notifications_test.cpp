#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/platform/prefs.h"
#include "engine/scene/scenes.h"
#include "sdk/notifications/norvik_mobile_notification_manager.h"
#include "sdk/sdk_run.h"
#include "support/outbox.h"

namespace glimmora {
namespace {

using namespace std::chrono_literals;
using Manager = NorvikMobileNotificationManager;
using NotificationsTest = SdkTest;

TestCustomNotif& AddHost() {
    return Scenes::Create("Host").Add<TestCustomNotif>();
}

LocalTime FireTime(const Json& record) {
    return Clock::ToLocal(UtcTime(std::chrono::milliseconds(record["fire_time"].get<std::int64_t>())));
}

TEST_F(NotificationsTest, OnceUnlockedTheyAreScheduledAndTheNextRunKnowsWhichOneOpenedIt) {
    RunOnce(R"({"notifications": {"delay": 0}})", [](SdkRun&) {
        TestCustomNotif& host = AddHost();
        const Manager manager(host);
        host.ScheduleCustomNotif();
        EXPECT_TRUE(ReadOutbox("notifications").empty());

        host.UnlockNotif();
        host.ScheduleCustomNotif();
        Manager::PlanifyCustomNotif("unknown", Clock::LocalNow());
        const Json scheduled = ReadOutbox("notifications", "schedule");
        ASSERT_EQ(scheduled.size(), 3U);
        const LocalTime now = Clock::LocalNow();
        EXPECT_EQ(FireTime(scheduled[0]), now + 24h);
        EXPECT_EQ(FireTime(scheduled[1]), std::chrono::floor<std::chrono::days>(now) + 24h + 18h + 30min);
        EXPECT_EQ(FireTime(scheduled[2]), now + 60s);

        Manager::CancelNotifByID("custom_notif_tournament_start");
        EXPECT_EQ(ReadOutbox("notifications", "cancel").at(0)["id"], scheduled[2]["id"]);
    });
    RunOnce(R"({"notifications": {"opened_by": 2}})", [](SdkRun& run) {
        run.Start();
        const Manager manager(AddHost());
        run.engine.RunSeconds(1);
        EXPECT_EQ(ReadOutbox("analytics", "comeback_from_notif").at(0)["parameters"]["notif identifier"],
                  "notif_daily_puzzle");
        EXPECT_EQ(ReadOutbox("notifications", "cancel_all").size(), 2U);
        EXPECT_EQ(ReadOutbox("notifications", "schedule").size(), 5U);
    });
}

TEST_F(NotificationsTest, ADamagedListOrARefusedPermissionStopsNothing) {
    SdkRun& run = Prepare(R"({"notifications": {"failure": "error", "opened_by": 1}})");
    Prefs::SetString("Glimmora_notif_identifiers", "[3, {");
    Manager::UnlockNotification();
    const Manager manager(AddHost());
    run.engine.RunSeconds(1);
    EXPECT_EQ(run.log.Lines("Local Notification scheduled for").size(), 2U);
    EXPECT_TRUE(ReadOutbox("notifications", "schedule").empty());
}

TEST_F(NotificationsTest, TheStoredListIsReadWholeOrRefusedWhenNestedTooDeeply) {
    const auto launch = [](SdkRun& run, const std::string& stored) {
        Prefs::SetString("Glimmora_notif_identifiers", stored);
        run.Start();
        Manager::UnlockNotification();
        const Manager manager(AddHost());
        run.engine.RunSeconds(1);
    };
    constexpr const char* kServices = R"({"notifications": {"opened_by": 99999}})";
    std::string wide = "[";
    for (int id = 0; id < 100'000; ++id) wide += fmt::format(R"({{"Identifier":"n{}","Id":{}}},)", id, id);
    wide.back() = ']';
    RunOnce(kServices, [&](SdkRun& run) {
        launch(run, wide);
        EXPECT_EQ(ReadOutbox("analytics", "comeback_from_notif").at(0)["parameters"]["notif identifier"],
                  "n99999");
    });
    const std::string deep =
        R"([{"Identifier":)" + std::string(100'000, '[') + std::string(100'000, ']') + R"(,"Id":99999}])";
    RunOnce(kServices, [&](SdkRun& run) {
        launch(run, deep);
        EXPECT_TRUE(
            run.log.Has("The stored notifications cannot be read: The JSON text is nested too deeply"));
        EXPECT_EQ(ReadOutbox("analytics", "comeback_from_notif").size(), 1U);
    });
}

}  // namespace

}  // namespace glimmora
