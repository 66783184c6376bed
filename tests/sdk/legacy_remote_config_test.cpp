#include <nlohmann/json.hpp>

#include "clients/clients.h"
#include "clients/local/local_remote_config.h"
#include "engine/base/json_record.h"
#include "engine/scene/scenes.h"
#include "sdk/remote/norvik_firebase_remote_config.h"
#include "sdk/sdk_run.h"

namespace glimmora {
namespace {

using testing::ElementsAre;
using LegacyRemoteConfigTest = SdkTest;

/// The statuses that the event carried, and then the result.
std::vector<LastFetchStatus> RunInit(SdkRun& run) {
    std::vector<LastFetchStatus> statuses;
    auto& component = Scenes::Create("RemoteConfig").Add<NorvikFirebaseRemoteConfig>();
    NorvikSdk::OnRemoteConfigFetched.Subscribe(component,
                                               [&](LastFetchStatus status) { statuses.push_back(status); });
    const Task<LastFetchStatus> result = component.Init();
    EXPECT_TRUE(run.engine.RunUntil([&] { return result.IsDone(); }));
    statuses.push_back(result.Result());
    EXPECT_EQ(component.Initialized(), result.Result() == LastFetchStatus::Success);
    return statuses;
}

TEST_F(LegacyRemoteConfigTest, FillsTheFacadesModelFromTheFetch) {
    SdkRun& run = Prepare(RemoteValues(R"("capping": 7.5, "level_events": "3,abc,x,def,7,ghi",
        "level_events_retention_based": "{broken}", "admob_banner_refresh_custom": {"AdsBufferSize": 9})"));
    EXPECT_THAT(RunInit(run), ElementsAre(LastFetchStatus::Success, LastFetchStatus::Success));

    const RemoteConfigData& model = *NorvikSdk::GetRemoteConfigData();
    EXPECT_EQ(model.Capping(), 7.5f);
    EXPECT_THAT(model.levelEventContainer.levelEvents,
                ElementsAre(NorvikAdjustLevelEvent{3, "abc"}, NorvikAdjustLevelEvent{7, "ghi"}));
    EXPECT_TRUE(run.log.Has("Failed to parse level number: x"));
    EXPECT_TRUE(model.levelEventRetentionBased.levelEvents.empty());
    EXPECT_EQ(model.bannerRefreshViewDataContainer->adsBufferSize, 9);
}

TEST_F(LegacyRemoteConfigTest, EveryFailedFetchIsReportedOnceAndLeavesTheDefaults) {
    for (const char* settings : {R"("failure": "error")", R"("failure": "exception")",
                                 R"("failure": "silence")", R"("values": {"capping": "soon"})"}) {
        RunOnce(fmt::format(R"({{"remote_config": {{{}}}}})", settings), [](SdkRun& run) {
            EXPECT_THAT(RunInit(run), ElementsAre(LastFetchStatus::Failure, LastFetchStatus::Failure));
            EXPECT_EQ(NorvikSdk::GetRemoteConfigData()->Capping(), 60);
        });
    }
}

TEST_F(LegacyRemoteConfigTest, APushedUpdateIsActivatedUnlessItIsAnError) {
    SdkRun& run = Prepare(RemoteValues(R"("capping": 7)"));
    auto& component = Scenes::Create("RemoteConfig").Add<NorvikFirebaseRemoteConfig>();
    const auto cappingAfter = [&](const Task<>& step) {
        EXPECT_TRUE(run.engine.RunUntil([&] { return step.IsDone(); }));
        return Clients::RemoteConfig().GetValue("capping").text;
    };
    EXPECT_EQ(cappingAfter(Clients::RemoteConfig().Fetch({})), "");
    EXPECT_EQ(cappingAfter(component.OnConfigUpdate({"capping"}, "Unavailable")), "");
    EXPECT_EQ(cappingAfter(component.OnConfigUpdate({"capping"}, std::nullopt)), "7");
}

TEST_F(LegacyRemoteConfigTest, RefusedSettingsEndTheWait) {
    struct Refusing : LocalRemoteConfig {
        using LocalRemoteConfig::LocalRemoteConfig;
        Task<> SetSettings(RemoteConfigSettings) override { throw std::runtime_error("refused"); }
    };
    SdkRun& run = Prepare();
    Clients::Installed().remoteConfig = std::make_shared<Refusing>(JsonRecord::Parse("{}"));
    EXPECT_THAT(RunInit(run), ElementsAre(LastFetchStatus::Failure));
}

}  // namespace

}  // namespace glimmora
