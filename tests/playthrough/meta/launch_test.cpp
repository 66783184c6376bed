#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "engine/scene/scenes.h"
#include "meta/analytics/analytics.h"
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

/// The records that a launch reads, which are kept aside when unreadable, and the other JSON that it reads.
constexpr const char* kRecordKeys[] = {"playerdata",    "levelprogression",  "ferrowdata",
                                       "levelAttempts", "bonusUsedPerLevel", "bonusUsedByTypePerLevel"};
constexpr const char* kLocalClientKeys[] = {"local.user_properties", "local.remote_config.fetched",
                                            "local.remote_config.active"};
constexpr const char* kSdkFile = "norvik_sdk_saved_data.data";

/// 100,000 items, "0" to "99999" as `item` writes them, joined by commas.
std::string Items(const std::function<std::string(int)>& item) {
    std::string text;
    for (int i = 0; i < 100'000; ++i) text += (i > 0 ? "," : "") + item(i);
    return text;
}

/// An object of `members` and of 100,000 more that the game does not read.
std::string Widened(std::string_view members) {
    const std::string more = Items([](int i) { return fmt::format(R"("x{}":0)", i); });
    return members.empty() ? fmt::format("{{{}}}", more) : fmt::format("{{{},{}}}", members, more);
}

TEST_F(Launch, GoesOnOverStoredJsonNestedTooDeeply) {
    // The member after the deep one would make the library copy it, by recursion.
    const std::string deep =
        R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + R"(,"b":1})";
    Player& player = Start();
    for (const char* key : kRecordKeys) Prefs::SetString(key, deep);
    for (const char* key : kLocalClientKeys) Prefs::SetString(key, deep);
    Files::Replace(setup.DataFolder() / kSdkFile, deep);

    player.WaitForScene("Board2");
    for (const char* key : kRecordKeys)
        EXPECT_EQ(Prefs::GetString(fmt::format("{}_unreadable", key)), deep) << key;
    EXPECT_EQ(Files::Read(setup.DataFolder() / (std::string(kSdkFile) + ".damaged")), deep);
}

TEST_F(Launch, ReadsWideStoredJsonWhole) {
    const auto number = [](int i) { return std::to_string(i); };
    const auto text = [](int i) { return fmt::format(R"("{}")", i); };
    setup.services = R"({"outbox": {"max_bytes": 100000000}})";
    Player& player = Start();
    Prefs::SetString("playerdata", Widened(R"("level":9,"coins":1234)"));
    TutorialModel::SetTutorialFinished(kFtue);
    Prefs::SetString("levelprogression",
                     fmt::format(R"({{"numberHiddenWords":{{{}}},"foundWords":{{"9":[{}]}}}})",
                                 Items([](int i) { return fmt::format(R"("{}":3)", i); }), Items(number)));
    Prefs::SetString("dailypuzzledata", Widened(R"("dateKey":"03012026","best":[41,0,0],"category":"cars")"));
    Prefs::SetString("ferrowdata", Widened(R"("installDate":"2025-01-02","sessionCount":4)"));
    Prefs::SetString("levelAttempts",
                     fmt::format(R"({{"keys":[{}],"values":[{}]}})", Items(text), Items(number)));
    Prefs::SetString("bonusUsedPerLevel", Widened(R"("keys":["7"],"values":[1])"));
    Prefs::SetString("bonusUsedByTypePerLevel", Widened(R"("keys":["7"],"values":[{"hint":1}])"));
    for (const char* key : kLocalClientKeys) Prefs::SetString(key, Widened(""));
    Files::Replace(setup.DataFolder() / kSdkFile, Widened(""));

    player.WaitForScene("Menu");
    EXPECT_EQ(StaticData::playerData.coins, 1234);
    EXPECT_EQ(StaticData::levelProgression.numberHiddenWords.at(99'999), 3);
    EXPECT_EQ(StaticData::levelProgression.foundWords.at(9).size(), 100'000U);
    EXPECT_EQ(StaticData::dailyPuzzleData.best[0], 41);
    EXPECT_EQ(Prefs::GetString("ferrowdata"), R"({"installDate":"2025-01-02","sessionCount":5})");
    EXPECT_EQ(Ferrow::Analytics::instance->GetLevelAttempts("99999"), 99'999);
    EXPECT_GT(player.Outbox("analytics").back()["user_properties"].size(), 100'000U);
    for (const char* key : kRecordKeys) EXPECT_FALSE(Prefs::Has(fmt::format("{}_unreadable", key))) << key;
    EXPECT_FALSE(std::filesystem::exists(setup.DataFolder() / (std::string(kSdkFile) + ".damaged")));
}

}  // namespace
}  // namespace glimmora
