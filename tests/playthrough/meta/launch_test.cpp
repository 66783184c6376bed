/*
 * Launches the game over different stored data and checks which scene it reaches, what it keeps
 * and what it reports to analytics. A test stores its values between `Start` and the first wait,
 * because the launch reads them on its way; `Return` does so for a plain returning player. Other
 * tests alter the store with SQL between runs, slow or break the analytics service, or fill the
 * stored JSON with deep or wide data.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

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
    // In the menu no level is open, so both the expected and the reported level are 0.
    EXPECT_EQ(StaticData::Level(), launch.openedLevel);
    EXPECT_EQ(TutorialModel::IsInTutorial(), launch.guided);
    EXPECT_EQ(player.Outbox("analytics", "tutorial_started").size(), launch.guided ? 1u : 0u);
    // Expected only for launches that end in the menu; those that go straight to a board send no
    // such event.
    EXPECT_EQ(player.Outbox("analytics", "loading_complete").size(), launch.openedLevel > 0 ? 0u : 1u);
}

// In English an unfinished guide restarts at level 1 from a record of 4, while a record of 5
// counts as past it and opens level 5. With the guide finished, or in Polish, which has none, a
// record of 3 leads to the menu.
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
        // The flag matters: in English, a record of 5 without it opens a board instead of the
        // menu.
        TutorialModel::SetTutorialFinished(kFtue);
        player.WaitForScene("Menu");
    }
};

/// What the player's store holds under `key`, as its text.
std::string StoredText(const std::filesystem::path& file, const std::string& key) {
    // Both start as null, which SQLite accepts in the two releasing calls below when an earlier
    // step fails.
    sqlite3* database = nullptr;
    sqlite3_stmt* select = nullptr;
    std::string text;
    // Each step runs only after the one before succeeded; a missing key ends the chain without a
    // row and leaves the text empty. Numbers come back converted to text.
    if (sqlite3_open(file.c_str(), &database) == SQLITE_OK &&
        sqlite3_prepare_v2(database, "SELECT value FROM prefs WHERE key = ?", -1, &select, nullptr) ==
            SQLITE_OK &&
        sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_STATIC) == SQLITE_OK &&
        sqlite3_step(select) == SQLITE_ROW)
        text = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    // The statement goes first, since `sqlite3_close` refuses while one is still open.
    sqlite3_finalize(select);
    sqlite3_close(database);
    return text;
}

/// A column with a type turns what SQLite can into that type, and a tutorial flag may be stored as a real or
/// a text: a returning player keeps the install, the first day, the sessions and the tutorial as they were.
TEST_F(Launch, KeepsTheValuesOfAStoreWhoseColumnHasAType) {
    // SQLite cannot change a column's type in place, so the rows move to a new table that takes
    // the old name. The copy does the converting: an integer 1 turns into the text '1' under TEXT
    // and into 1.0 under REAL, while BLOB changes nothing.
    const auto retyped = [](const char* type) {
        return fmt::format(
            "CREATE TABLE typed (key TEXT PRIMARY KEY NOT NULL, value {}) WITHOUT ROWID; INSERT INTO typed "
            "SELECT key, value FROM prefs; DROP TABLE prefs; ALTER TABLE typed RENAME TO prefs",
            type);
    };
    const std::pair<const char*, std::string> cases[] = {
        {"TEXT", retyped("TEXT")},
        {"REAL", retyped("REAL")},
        {"INTEGER", retyped("INTEGER")},
        {"NUMERIC", retyped("NUMERIC")},
        {"BLOB", retyped("BLOB")},
        {"tutorial as a real", "UPDATE prefs SET value = 1.0 WHERE key = 'Tutorial_ftue'"},
        {"tutorial as a text", "UPDATE prefs SET value = '1' WHERE key = 'Tutorial_ftue'"},
    };
    for (const auto& [name, sql] : cases) {
        SCOPED_TRACE(name);
        // A folder for each case, shared by its three runs, keeps one altered store from reaching
        // the next case.
        setup.dataDir = folder.Path() / name;
        PlayOnce([&](Player& player) { Return(player); });
        const std::filesystem::path file = setup.DataFolder() / "prefs.db";
        const std::string installed = StoredText(file, "install_t");
        const std::string firstDay = StoredText(file, "first_open_day");
        // An empty text, as for a missing key, would make the later comparisons say nothing.
        ASSERT_EQ(installed.size(), 13u);
        ASSERT_EQ(firstDay.size(), 8u);
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
        // The first run was session 1. Session 2 reads the altered store, and session 3 what
        // session 2 has left in it.
        for (const int session : {2, 3}) {
            PlayOnce([&](Player& player) {
                player.WaitForScene("Menu");
                EXPECT_FALSE(TutorialModel::IsInTutorial());
                EXPECT_EQ(StaticData::Level(), 0);
                EXPECT_EQ(StaticData::playerData.level, 9);
                EXPECT_EQ(Prefs::GetString("install_t"), installed);
                EXPECT_EQ(Prefs::GetString("first_open_day"), firstDay);
                EXPECT_EQ(Prefs::GetInt("session"), session);
                EXPECT_EQ(player.Outbox("analytics").back()["user_properties"]["tarrin_first_open_day"],
                          firstDay);
            });
        }
    }
}

TEST_F(Launch, WaitsForASlowSdkAndReportsBothWaits) {
    setup.services = R"({"analytics": {"delay": 7}})";
    Player& player = Start();
    Return(player);
    const double waited = player.Outbox("analytics", "loading_rc_fetch").at(0)["parameters"]["total_time"];
    const double total =
        player.Outbox("analytics", "loading_complete").at(0)["parameters"]["total_loading_time"];
    EXPECT_GT(waited, 7);
    // The whole loading takes 5 seconds on top of the wait for the SDK, so a fetch of 7.2 seconds
    // means a total near 12.2.
    EXPECT_NEAR(total, waited + 5, 0.05);
}

TEST_F(Launch, GoesOnAfterAStartUpThatFailedBeforeItListened) {
    setup.services = R"({"analytics": {"failure": "exception"}})";
    Player& player = Start();
    // The start-up has to end while the splash scene is still active; only then does the launch
    // meet a failure that is already past.
    ASSERT_TRUE(player.WaitUntil(NorvikSdk::HasStartUpEnded));
    ASSERT_EQ(Scenes::ActiveName(), "Splash");
    Return(player);
}

TEST_F(Launch, StoredLanguageCountsOnlyForTesters) {
    // The order matters: the tester flag stays in the store, so the pass without it comes first.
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
    // With empty `members` the joining comma is dropped too, as {,"x0":0} would not be JSON.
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

    // With no readable record the player counts as new and lands on a board, not in the menu.
    player.WaitForScene("Board2");
    // The text of "playerdata" is kept under "playerdata_unreadable", and that of the SDK's file
    // under its name with ".damaged" added; both must be unaltered.
    for (const char* key : kRecordKeys)
        EXPECT_EQ(Prefs::GetString(fmt::format("{}_unreadable", key)), deep) << key;
    EXPECT_EQ(Files::Read(setup.DataFolder() / (std::string(kSdkFile) + ".damaged")), deep);
}

TEST_F(Launch, ReadsWideStoredJsonWhole) {
    const auto number = [](int i) { return std::to_string(i); };
    const auto text = [](int i) { return fmt::format(R"("{}")", i); };
    // The event read at the end carries over 100,000 user properties, so the outbox gets a higher
    // limit.
    setup.services = R"({"outbox": {"max_bytes": 100000000}})";
    Player& player = Start();
    Prefs::SetString("playerdata", Widened(R"("level":9,"coins":1234)"));
    TutorialModel::SetTutorialFinished(kFtue);
    // Hidden words run from "0":3 to "99999":3, and level 9 has the found words 0 to 99999; the
    // last key and the size show below that nothing was cut off.
    Prefs::SetString("levelprogression",
                     fmt::format(R"({{"numberHiddenWords":{{{}}},"foundWords":{{"9":[{}]}}}})",
                                 Items([](int i) { return fmt::format(R"("{}":3)", i); }), Items(number)));
    Prefs::SetString("dailypuzzledata", Widened(R"("dateKey":"03012026","best":[41,0,0],"category":"cars")"));
    Prefs::SetString("ferrowdata", Widened(R"("installDate":"2025-01-02","sessionCount":4)"));
    // The two lists pair up by position, so key "99999" belongs to the value 99999.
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
    // The session count went from 4 to 5, and the record was written again without the members
    // that the game does not read.
    EXPECT_EQ(Prefs::GetString("ferrowdata"), R"({"installDate":"2025-01-02","sessionCount":5})");
    EXPECT_EQ(Ferrow::Analytics::instance->GetLevelAttempts("99999"), 99'999);
    // The stored properties are 100,000; those that the launch adds bring the count above that.
    EXPECT_GT(player.Outbox("analytics").back()["user_properties"].size(), 100'000U);
    // Width alone must not make a record count as unreadable.
    for (const char* key : kRecordKeys) EXPECT_FALSE(Prefs::Has(fmt::format("{}_unreadable", key))) << key;
    EXPECT_FALSE(std::filesystem::exists(setup.DataFolder() / (std::string(kSdkFile) + ".damaged")));
}

}  // namespace
}  // namespace glimmora
