#include "meta/analytics/analytics.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "clients/clients.h"
#include "engine/base/parse_json.h"
#include "engine/platform/prefs.h"
#include "meta/analytics/ferrow_manager.h"
#include "puzzle/state/static_data.h"
#include "support/engine_test.h"

namespace glimmora {
namespace {

/// Writes each event as one line; a real number has a decimal point.
class EventLines : public IAnalyticsClient {
public:
    std::vector<std::string> lines;

    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
        std::string& line = lines.emplace_back(name);
        for (const auto& [key, value] : parameters) {
            line +=
                " " + key + "=" + std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
            if (std::holds_alternative<double>(value)) line += ".0";
        }
    }
    Task<DependencyStatus> CheckDependencies() override { co_return DependencyStatus::Available; }
    Task<std::string> GetAppInstanceId() override { co_return ""; }
    std::string Version() const override { return {}; }
    void SetCollectionEnabled(bool) override {}
    void SetUserId(const std::string&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
};

class StudioAnalytics : public EngineTest {
protected:
    Ferrow::Analytics& Start() {
        Clients::Installed().analytics = events;
        FerrowManager::Initialize();
        return *Ferrow::Analytics::instance;
    }

    std::shared_ptr<EventLines> events = std::make_shared<EventLines>();
};

TEST_F(StudioAnalytics, LevelEventsCarryTheCountsOfEarlierRuns) {
    Prefs::SetString("ferrowdata", R"({"installDate":"2025-01-02","sessionCount":4})");
    Prefs::SetString("levelAttempts", R"({"keys":["9","7","7"],"values":[1,5,1]})");
    Prefs::SetString("bonusUsedPerLevel", R"({"keys":["7"],"values":[1]})");
    Prefs::SetString("bonusUsedByTypePerLevel", R"({"keys":["7"],"values":[{"hint":1}]})");
    StaticData::levelProgression.numberHiddenWords[7] = 3;
    StaticData::SetLevel(7);
    Ferrow::Analytics& analytics = Start();

    engine.RunSeconds(2);
    analytics.GameStartedEvent();
    for (const char* perk : {"hint", "rotate", "Hint"}) analytics.BonusUsed(7, perk);
    engine.RunSeconds(12.2);
    analytics.GameAbortedEvent();
    StaticData::SetLevel(8);
    analytics.GameCompletedEvent();

    const std::string outcome =
        " playtime_level=12.0 level_id=7 attempt_number=2 bonus_used_total=4 reveal_perk_used=0 "
        "hint_perk_used=2"
        " simplify_perk_used=0 grid_rotate_perk_used=1 nb_hidden_words=3";
    EXPECT_THAT(events->lines,
                testing::ElementsAre("level_start playtime=2.0 level_id=7 nb_hidden_words=3 attempt_number=2",
                                     "level_quit" + outcome, "level_end" + outcome));
    EXPECT_EQ(Prefs::GetString("ferrowdata"), R"({"installDate":"2025-01-02","sessionCount":5})");
    EXPECT_EQ(Prefs::GetString("levelAttempts"), R"({"keys":["9","7"],"values":[1,2]})");
    EXPECT_EQ(Prefs::GetString("bonusUsedByTypePerLevel"),
              R"({"keys":["7"],"values":[{"hint":2,"reveal":0,"simplify":0,"rotate":1}]})");
}

TEST_F(StudioAnalytics, UnreadableRecordsAreReportedAndStartEmpty) {
    Prefs::SetString("ferrowdata", "{");
    Prefs::SetString("levelAttempts", R"({"keys":["1","2"],"values":[3]})");
    Prefs::SetString("bonusUsedPerLevel", R"({"keys":["1"],"values":["many"]})");
    Prefs::SetInt("bonusUsedByTypePerLevel", 5);
    Ferrow::Analytics& analytics = Start();
    // The per-level records are read in the frames that follow.
    EXPECT_EQ(log.Lines("cannot be read").size(), 1u);
    engine.RunFrames();
    EXPECT_EQ(log.Lines("cannot be read").size(), 4u);
    EXPECT_EQ(analytics.GetLevelAttempts("1"), 0);
    EXPECT_EQ(analytics.GetBonusUsedForLevel("1"), 0);
    EXPECT_EQ(Prefs::GetString("ferrowdata"), R"({"installDate":"2026-03-01","sessionCount":1})");
    EXPECT_EQ(Prefs::GetString("ferrowdata_unreadable"), "{");

    // The next save replaces the record; what could not be read stays where it was put.
    Ferrow::Analytics::instance->IncrementLevelAttempt("1");
    EXPECT_EQ(Prefs::GetString("levelAttempts"), R"({"keys":["1"],"values":[1]})");
    EXPECT_EQ(Prefs::GetString("levelAttempts_unreadable"), R"({"keys":["1","2"],"values":[3]})");
    EXPECT_EQ(Prefs::GetString("bonusUsedPerLevel_unreadable"), R"({"keys":["1"],"values":["many"]})");
    EXPECT_EQ(Prefs::GetString("bonusUsedByTypePerLevel_unreadable"), "5");
}

/// The stored text of each per-level record, byte for byte as the JSON library writes it, and read back as
/// written.
TEST_F(StudioAnalytics, PerLevelRecordsKeepTheirExactText) {
    // Stored by another hand: spaced, out of order, with a repeated level and keys that need escapes.
    Prefs::SetString("levelAttempts",
                     "{ \"values\": [4, 2, 9],\n \"keys\": [\"a\\\"b\\\\c\", \"\\u0001\\t\\u007f\\u00e9/\", "
                     "\"a\\\"b\\\\c\"] }");
    Ferrow::Analytics& analytics = Start();
    analytics.IncrementLevelAttempt("2");
    analytics.IncrementLevelAttempt("10");
    analytics.IncrementLevelAttempt("2");
    analytics.BonusUsed(2, "rotate");
    analytics.BonusUsed(2, "hint");
    analytics.BonusUsed(10, "perk");
    analytics.BonusUsed(3, "simplify");

    const std::pair<const char*, std::string> records[] = {
        {"levelAttempts",
         "{\"keys\":[\"a\\\"b\\\\c\",\"\\u0001\\t\x7f\xc3\xa9/\",\"2\",\"10\"],\"values\":[9,2,2,1]}"},
        {"bonusUsedPerLevel", R"({"keys":["2","10","3"],"values":[2,1,1]})"},
        {"bonusUsedByTypePerLevel",
         R"({"keys":["2","10","3"],"values":[{"hint":1,"reveal":0,"simplify":0,"rotate":1},)"
         R"({"hint":0,"reveal":0,"simplify":0,"rotate":0},{"hint":0,"reveal":0,"simplify":1,"rotate":0}]})"},
    };
    for (const auto& [key, text] : records) {
        EXPECT_EQ(Prefs::GetString(key), text) << key;
        const Json tree = ParseJson(text);
        EXPECT_EQ(tree.dump(), text) << key;
    }

    // As written, each reads back whole, and an unchanged count saves nothing.
    Ferrow::LevelRecord<int> attempts("levelAttempts");
    attempts.Load();
    EXPECT_EQ(attempts.Get("a\"b\\c"), 9);
    EXPECT_EQ(attempts.Text(), records[0].second);
    Ferrow::LevelRecord<Ferrow::BonusBreakdown> breakdowns("bonusUsedByTypePerLevel");
    breakdowns.Load();
    EXPECT_EQ(breakdowns.Get("2"), (Ferrow::BonusBreakdown{.hint = 1, .rotate = 1}));
    EXPECT_EQ(breakdowns.Text(), records[2].second);
    // From the text read, a change in the middle and a new level are written as a record built anew is.
    breakdowns.Put("10", {.reveal = 12});
    breakdowns.Put("11", {.hint = 1});
    Ferrow::LevelRecord<Ferrow::BonusBreakdown> built("");
    for (const char* level : {"2", "10", "3", "11"}) built.Put(level, breakdowns.Get(level));
    EXPECT_EQ(breakdowns.Text(), built.Text());
    EXPECT_THAT(breakdowns.Text(), testing::HasSubstr(R"({"hint":0,"reveal":12,"simplify":0,"rotate":0})"));
    // A count past what is believed is taken as the highest, and written so.
    Prefs::SetString("levelAttempts", R"({"keys":["1","2"],"values":[200000000,3]})");
    Ferrow::LevelRecord<int> clamped("levelAttempts");
    clamped.Load();
    clamped.Put("2", 4);
    EXPECT_EQ(clamped.Text(), R"({"keys":["1","2"],"values":[100000000,4]})");
    Prefs::Delete("bonusUsedByTypePerLevel");
    breakdowns.Set("3", {.simplify = 1});
    EXPECT_FALSE(Prefs::Has("bonusUsedByTypePerLevel"));
    EXPECT_THAT(log.Lines(Log::Level::Error), testing::IsEmpty());
}

/// A long record is read a share at a time, also where it turns out not to be in the written form, and
/// whatever uses it first reads the rest.
TEST_F(StudioAnalytics, ALongRecordIsReadAShareAtATime) {
    Ferrow::LevelRecord<Ferrow::BonusBreakdown> built("");
    for (int level = 1; level <= 1000; ++level)
        built.Put(std::to_string(level), {.hint = level % 3, .rotate = level % 2});
    const std::string written = built.Text();
    std::string spaced = written;
    spaced.insert(spaced.find(R"({"hint")", spaced.size() / 2) + 1, " ");
    for (const std::string& text : {written, spaced}) {
        SCOPED_TRACE(text == written ? "as written" : "spaced");
        Prefs::SetString("bonusUsedByTypePerLevel", text);
        Ferrow::LevelRecord<Ferrow::BonusBreakdown> record("bonusUsedByTypePerLevel");
        record.Load();
        int shares = 1;
        while (!record.LoadSome(100)) ++shares;
        // Keys, values and entries, 100 at a time; the library reads the rest at once.
        EXPECT_EQ(shares, text == written ? 30 : 15);
        EXPECT_EQ(record.Text(), written);
        EXPECT_EQ(record.Get("999"), (Ferrow::BonusBreakdown{.hint = 0, .rotate = 1}));
    }
    Prefs::SetString("bonusUsedByTypePerLevel", written);
    Ferrow::LevelRecord<Ferrow::BonusBreakdown> early("bonusUsedByTypePerLevel");
    early.Load();
    EXPECT_FALSE(early.LoadSome(1500));
    early.Put("1001", {.simplify = 1});
    built.Put("1001", {.simplify = 1});
    EXPECT_EQ(early.Text(), built.Text());
    EXPECT_THAT(log.Lines(Log::Level::Error), testing::IsEmpty());
}

/// A change anywhere in a long record, of a value whose text grows or shrinks, writes what a record built
/// with the final values writes: read from its text, and built and written before the change.
TEST_F(StudioAnalytics, AChangeAnywhereInALongRecordWritesWhatARecordBuiltAnewWrites) {
    constexpr int kLevels = 700;
    const auto level = [](int place) { return place == 1 ? std::string("0") : std::to_string(place + 1); };
    Ferrow::LevelRecord<int> built("");
    for (int place = 0; place < kLevels; ++place) built.Put(level(place), place % 10);
    Prefs::SetString("levelAttempts", built.Text());
    Ferrow::LevelRecord<int> loaded("levelAttempts");
    loaded.Load();
    // The first and last of a page, one beside them, and "0" near the start; each more than once.
    const std::pair<int, int> changes[] = {{1, 12},  {0, 100'000'000}, {255, 10}, {256, 7}, {257, 3000},
                                           {511, 0}, {699, 42},        {1, 3},    {0, 5},   {256, 123'456},
                                           {700, 9}, {699, 100},       {255, 1},  {701, 11}};
    std::vector<int> values;
    for (int place = 0; place < kLevels + 2; ++place) values.push_back(place % 10);
    int levels = kLevels;
    for (const auto& [place, value] : changes) {
        values[place] = value;
        levels = std::max(levels, place + 1);
        for (Ferrow::LevelRecord<int>* record : {&built, &loaded}) record->Put(level(place), value);
        Ferrow::LevelRecord<int> anew("");
        for (int other = 0; other < levels; ++other) anew.Put(level(other), values[other]);
        EXPECT_EQ(built.Text(), anew.Text()) << place;
        EXPECT_EQ(loaded.Text(), anew.Text()) << place;
    }
}

/// A level whose key cannot be written, not being UTF-8, is refused and leaves the record as it was.
TEST_F(StudioAnalytics, AKeyThatCannotBeWrittenLeavesTheRecordAsItWas) {
    Prefs::SetString("levelAttempts", R"({"keys":["1","2"],"values":[4,5]})");
    Ferrow::LevelRecord<int> attempts("levelAttempts");
    attempts.Load();
    EXPECT_THROW(attempts.Put("\xff", 1), Json::type_error);
    EXPECT_THROW(attempts.Set("2\xc3", 1), Json::type_error);
    EXPECT_EQ(Prefs::GetString("levelAttempts"), R"({"keys":["1","2"],"values":[4,5]})");
    EXPECT_EQ(attempts.Get("\xff"), 0);
    attempts.Set("3", 6);
    EXPECT_EQ(Prefs::GetString("levelAttempts"), R"({"keys":["1","2","3"],"values":[4,5,6]})");
}

TEST_F(StudioAnalytics, FirstRemoteConfigurationCountsAndABadNumberKeepsItsDefault) {
    Ferrow::Analytics& analytics = Start();
    EXPECT_FALSE(FerrowManager::IsRemoteConfigReady());
    analytics.RemoteConfigCallback(R"({"start_coins": "40", "start_hints": "lots"})");
    analytics.RemoteConfigCallback(R"({"start_reveals": "1"})");

    EXPECT_TRUE(FerrowManager::IsRemoteConfigReady());
    EXPECT_EQ(FerrowManager::GetRemoteInt("start_coins", 6), 40);
    EXPECT_EQ(FerrowManager::GetRemoteInt("start_hints", 6), 6);
    EXPECT_EQ(FerrowManager::GetRemoteInt("start_reveals", 6), 6);
    EXPECT_EQ(log.Lines("not a number").size(), 1u);
}

}  // namespace
}  // namespace glimmora
