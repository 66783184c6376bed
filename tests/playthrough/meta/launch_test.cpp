#include <nlohmann/json.hpp>

#include "engine/platform/prefs.h"
#include "engine/scene/scenes.h"
#include "playthrough/playthrough.h"
#include "puzzle/state/static_data.h"
#include "puzzle/words/dictionnary_manager.h"
#include "sdk/norvik_sdk.h"
#include "tutorial/flow/tutorial_model.h"

namespace glimmora {
namespace {

struct LaunchCase {
    const char* name;
    const char* language;
    /// 0 for no record.
    int savedLevel;
    bool finishedTutorial;
    /// 0 for the menu.
    int openedLevel;
    bool guided;
};

class FirstScreen : public Playthrough, public testing::WithParamInterface<LaunchCase> {};

TEST_P(FirstScreen, FollowsFromTheRecordAndTheTutorial) {
    const LaunchCase& launch = GetParam();
    setup.language = launch.language;
    Player& player = Start();
    if (launch.savedLevel > 0)
        Prefs::SetString("playerdata", PlayerData{.level = launch.savedLevel}.ToJson());
    if (launch.finishedTutorial) TutorialModel::SetTutorialFinished(kFtue);

    player.WaitForScene(launch.openedLevel > 0 ? "Board2" : "Menu");
    EXPECT_EQ(StaticData::Level(), launch.openedLevel);
    EXPECT_EQ(TutorialModel::IsInTutorial(), launch.guided);
    EXPECT_EQ(player.Outbox("analytics", "tutorial_started").size(), launch.guided ? 1u : 0u);
    EXPECT_EQ(player.Outbox("analytics", "loading_complete").size(), launch.openedLevel > 0 ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(, FirstScreen,
                         testing::Values(LaunchCase{"NewPlayer", "en", 0, false, 1, true},
                                         LaunchCase{"NewPlayerWithoutGuide", "pl", 0, false, 1, false},
                                         LaunchCase{"LeftTheGuideEarly", "en", 4, false, 1, true},
                                         LaunchCase{"PastTheGuide", "en", 5, false, 5, false},
                                         LaunchCase{"Returning", "en", 3, true, 0, false},
                                         LaunchCase{"ReturningWithoutGuide", "pl", 3, false, 0, false}),
                         [](const auto& launch) { return launch.param.name; });

class Launch : public Playthrough {
protected:
    static void Return(Player& player) {
        Prefs::SetString("playerdata", PlayerData{.level = 9}.ToJson());
        TutorialModel::SetTutorialFinished(kFtue);
        player.WaitForScene("Menu");
    }
};

TEST_F(Launch, WaitsForASlowSdkAndReportsBothWaits) {
    setup.services = R"({"analytics": {"delay": 7}})";
    Player& player = Start();
    Return(player);
    const double waited = player.Outbox("analytics", "loading_rc_fetch").at(0)["parameters"]["total_time"];
    const double total =
        player.Outbox("analytics", "loading_complete").at(0)["parameters"]["total_loading_time"];
    EXPECT_GT(waited, 7);
    EXPECT_NEAR(total, waited + 5, 0.05);
}

TEST_F(Launch, GoesOnAfterAStartUpThatFailedBeforeItListened) {
    setup.services = R"({"analytics": {"failure": "exception"}})";
    Player& player = Start();
    ASSERT_TRUE(player.WaitUntil(NorvikSdk::HasStartUpEnded));
    ASSERT_EQ(Scenes::ActiveName(), "Splash");
    Return(player);
}

TEST_F(Launch, StoredLanguageCountsOnlyForTesters) {
    for (const bool isTester : {false, true}) {
        PlayOnce([&](Player& player) {
            if (isTester) Prefs::SetInt("sr_debug_enabled", 1);
            Prefs::SetInt("LanguageMode", 1);
            Prefs::SetInt("LanguageOverride", static_cast<int>(SystemLanguage::German));
            Return(player);
            EXPECT_EQ(DictionnaryManager::language,
                      isTester ? SystemLanguage::German : SystemLanguage::English);
        });
    }
}

}  // namespace
}  // namespace glimmora
