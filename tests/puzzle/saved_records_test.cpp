/*
 * Stores player, level progress and daily puzzle as JSON texts in the preferences and checks what
 * loading and saving make of them. Loading fills the shared static records, and saving writes
 * these back in one fixed form, so texts can be compared exactly. Incomplete records are filled
 * out and excessive ones cut. A text that cannot be read, or only in part, is kept under a second
 * key, so that later saves do not destroy it.
 */
#include <fmt/core.h>

#include "engine/platform/prefs.h"
#include "puzzle/puzzle_test.h"
#include "puzzle/state/static_data.h"
#include "puzzle/state/static_function.h"

namespace glimmora {
namespace {

using namespace StaticData;
using namespace StaticFunction;
using testing::ElementsAre;
using SavedRecords = EngineTest;

// Compared as text, so the order of the members counts as well as their values.
constexpr const char* kNewPlayer =
    R"({"level":1,"consecutiveLevels":0,"coins":300,"hints":6,"reveals":6,"simplify":6,"winPerTheme_Keys":[],)"
    R"("winPerThemeEasy_Values":[],"winPerThemeMedium_Values":[],"winPerThemeHard_Values":[],)"
    R"("winPerThemePro_Values":[]})";

TEST_F(SavedRecords, AFirstRunSavesANewPlayerAtOnce) {
    LoadPlayerData();

    EXPECT_TRUE(shouldShowTutorial);
    EXPECT_EQ(Prefs::GetString("playerdata"), kNewPlayer);
    // Only the player is written on a first run; no progress is stored yet.
    EXPECT_FALSE(Prefs::Has("levelprogression"));
    EXPECT_THAT(log.Lines(Log::Level::Error), testing::IsEmpty());
}

TEST_F(SavedRecords, KeepTheirStoredForm) {
    const std::pair<const char*, const char*> records[] = {
        {"playerdata",
         R"({"level":9,"consecutiveLevels":1,"coins":2,"hints":3,"reveals":4,"simplify":5,)"
         R"("winPerTheme_Keys":["cars"],"winPerThemeEasy_Values":[6],"winPerThemeMedium_Values":[7],)"
         R"("winPerThemeHard_Values":[8],"winPerThemePro_Values":[9]})"},
        {"levelprogression", R"({"numberHiddenWords":{"12":2},"foundWords":{"-7":[],"11":[5,0,3]}})"},
        {"dailypuzzledata", R"({"dateKey":"03012026","best":[41,0,97],"category":"cars"})"},
    };
    for (const auto& [key, text] : records) Prefs::SetString(key, text);
    SavePlayerData();  // Too early: it must not wipe the stored player.

    // This reads the level progress as well, which is why it can be saved below without a load of
    // its own.
    LoadPlayerData();
    LoadDailyPuzzleData();
    EXPECT_FALSE(shouldShowTutorial);
    EXPECT_EQ(playerData.Count(Perk::Reveal), 4);
    EXPECT_EQ(playerData.Wins("cars", Difficulty::Hard), 8);

    // Emptied so that the texts compared below can come only from the records in memory.
    Prefs::DeleteAll();
    SavePlayerData();
    SaveLevelProgression();
    SaveDailyPuzzleData();
    for (const auto& [key, text] : records) EXPECT_EQ(Prefs::GetString(key), text);
}

TEST_F(SavedRecords, IncompleteOnesAreFilledOut) {
    const PlayerData player = PlayerData::FromJson(
        R"({"coins":40,"winPerTheme_Keys":["a","b"],"winPerThemeEasy_Values":[3],"winPerThemePro_Values":[1,2,3]})");
    // Missing numbers become 0, not the amounts of a new player. Each list of wins is brought to
    // the number of themes, here two: [3] is filled up to 3, 0 and [1,2,3] is cut to 1, 2.
    EXPECT_EQ(player, (PlayerData{0, 0, 40, 0, 0, 0, {"a", "b"}, {3, 0}, {0, 0}, {0, 0}, {1, 2}}));

    const auto progress =
        LevelProgressionData::FromJson(R"({"numberHiddenWords":null,"foundWords":{"1":[2,0,2]}})");
    // A null table counts as empty, and the second 2 is dropped while the order stays.
    EXPECT_THAT(progress.foundWords.at(1), ElementsAre(2, 0));
    // There are three best values whatever is stored: missing ones become 0, and a fourth is
    // dropped.
    EXPECT_THAT(DailyPuzzleData::FromJson(R"({"best":[5]})").best, ElementsAre(5, 0, 0));
    EXPECT_THAT(DailyPuzzleData::FromJson(R"({"best":[1,2,3,4]})").best, ElementsAre(1, 2, 3));
}

TEST_F(SavedRecords, ProgressIsWrittenInTheOrderOfItsNumbersAndReadWithoutRepeats) {
    std::string wide = R"({"numberHiddenWords":{)";
    for (int level = 1; level <= 200; ++level) wide += fmt::format(R"("{}":{},)", level, level % 4);
    // Turns the comma after the last entry into the closing brace.
    wide.back() = '}';
    wide += R"(,"foundWords":{"-9":[0,3,6,2,5,1,4,0,3,6,2,5,1,4,0,3,6,2,5,1],"0":[1,1]}})";

    // Each pair holds a stored text and the text written after reading it. Keys are sorted as
    // numbers, so 9 comes before 10 and 3 before 100, while a list of found words keeps the order
    // in which its numbers first appear.
    const std::pair<std::string, std::string> stored[] = {
        {R"({"numberHiddenWords":{"10":1,"9":0,"-1":3},"foundWords":{"100":[2],"3":[0,4,0],"-20":[]}})",
         R"({"numberHiddenWords":{"-1":3,"9":0,"10":1},"foundWords":{"-20":[],"3":[0,4],"100":[2]}})"},
        {wide, wide.substr(0, wide.find("-9")) + R"(-9":[0,3,6,2,5,1,4],"0":[1]}})"},
        // Numbers that the game does not write, and members in another order.
        {R"({"numberHiddenWords":{"07":1,"-0":2},"foundWords":{"5":[-0]}})",
         R"({"numberHiddenWords":{"0":2,"7":1},"foundWords":{"5":[0]}})"},
        {R"({"foundWords":{"1":[0]},"numberHiddenWords":{"1":1}})",
         R"({"numberHiddenWords":{"1":1},"foundWords":{"1":[0]}})"},
        // A number repeated after others, as the JSON library takes it.
        {R"({"numberHiddenWords":{"2":1,"1":2,"2":3},"foundWords":{}})",
         R"({"numberHiddenWords":{"1":2,"2":3},"foundWords":{}})"},
    };
    for (const auto& [text, written] : stored) {
        const LevelProgressionData record = LevelProgressionData::FromJson(text);
        EXPECT_EQ(record.ToJson(), written);
        EXPECT_EQ(LevelProgressionData::FromJson(written), record);
    }
    // One more than the largest 32-bit whole number is refused, not wrapped round.
    EXPECT_ANY_THROW(
        LevelProgressionData::FromJson(R"({"numberHiddenWords":{"1":2147483648},"foundWords":{}})"));
    // The comma before the bracket makes the text invalid JSON, so the whole record is refused.
    EXPECT_ANY_THROW(
        LevelProgressionData::FromJson(R"({"numberHiddenWords":{"1":1},"foundWords":{"2":[1,]}})"));
}

TEST_F(SavedRecords, AbsurdCountsAreCut) {
    const PlayerData player = PlayerData::FromJson(
        R"({"level":9,"coins":2147483647,"hints":-4,"winPerTheme_Keys":["a"],"winPerThemeEasy_Values":[-1]})");
    // The coins fit a 32-bit number but are cut to 100,000,000, and the negative hints and wins
    // become 0.
    EXPECT_EQ(player, (PlayerData{9, 0, 100'000'000, 0, 0, 0, {"a"}, {0}, {0}, {0}, {0}}));
}

TEST_F(SavedRecords, EveryUnreadablePlayerIsKeptAndPlayStartsAnew) {
    // In turn: a text that breaks off, a list in place of an object, a word for a number, a number
    // too large for 32 bits, and a theme that is not a text.
    const std::vector<std::string> texts = {R"({"level":52,"coi)", "[]", R"({"coins":"many"})",
                                            R"({"coins":4294967296})",
                                            R"({"level":9,"winPerTheme_Keys":[1]})"};
    for (const std::string& text : texts) {
        Prefs::SetString("playerdata", text);
        LoadPlayerData();
        EXPECT_EQ(playerData.ToJson(), kNewPlayer) << text;
    }

    EXPECT_EQ(log.Lines("Error parsing player data").size(), texts.size());
    EXPECT_EQ(Prefs::GetString("playerdata_unreadable"), texts.front());
    // Texts kept earlier are not overwritten: the first takes the plain name and later ones are
    // numbered from 2, so the fifth ends in _5.
    EXPECT_EQ(Prefs::GetString("playerdata_unreadable_5"), texts.back());
}

TEST_F(SavedRecords, ANumberInARecordsPlaceIsKeptAsItsText) {
    // These are stored as numbers, not texts. Each would pass as JSON, but none is an object, so
    // all three records are refused.
    Prefs::SetInt("playerdata", 52);
    Prefs::SetFloat("levelprogression", 0.1f);
    Prefs::SetInt("dailypuzzledata", -3);
    LoadPlayerData();
    LoadDailyPuzzleData();

    EXPECT_EQ(playerData.ToJson(), kNewPlayer);
    EXPECT_EQ(Prefs::GetString("playerdata_unreadable"), "52");
    EXPECT_EQ(Prefs::GetString("levelprogression_unreadable"), "0.1");
    EXPECT_EQ(Prefs::GetString("dailypuzzledata_unreadable"), "-3");
    EXPECT_THAT(log.Lines("Expected an object but found"), testing::SizeIs(3));
}

TEST_F(SavedRecords, WhatAnUnreadableRecordHoldsIsQuotedEscapedAndInPart) {
    const std::string wide(100'000, '7');
    const std::pair<std::string, std::string> cases[] = {
        {"levelprogression", R"({"foundWords":{"\u202e1":[0]}})"},
        {"levelprogression", R"({"foundWords":{"1\u2028\"2":[0]}})"},
        {"playerdata", R"({"coins":")" + wide + R"("})"},
    };
    // The raw strings hold the backslashes themselves: a mark appears as its three UTF-8 bytes in
    // hexadecimal, and the quote inside the key as \x22. A long value is cut, with its full length
    // added.
    const std::string quoted[] = {
        R"(Expected a whole number as a key but found "\xE2\x80\xAE1")",
        R"(Expected a whole number as a key but found "1\xE2\x80\xA8\x222")",
        "Expected a whole number but found \"" + std::string(Log::kQuotedBytes, '7') + "… (100000 bytes)\"",
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& [key, text] = cases[i];
        // A new recorder for each round, so that lines logged by an earlier case cannot satisfy
        // this one.
        const LogRecorder lines;
        Prefs::SetString(key, text);
        key == "playerdata" ? LoadPlayerData() : LoadLevelProgression();
        EXPECT_TRUE(lines.Has(quoted[i])) << quoted[i];
        for (const std::string& line : lines.Lines()) {
            // Written out raw, the first mark would reverse the text after it and the second could
            // break the line in two.
            for (const char* mark : {"\u202E", "\u2028"})
                EXPECT_EQ(line.find(mark), std::string::npos) << line;
            EXPECT_LT(line.size(), Log::kMessageBytes) << line.substr(0, 100);
        }
    }
}

TEST_F(SavedRecords, AnEndlessThemeListIsCutAndTheWholeKeptAside) {
    std::string themes;
    for (int i = 0; i < 100'000; ++i) themes += fmt::format(R"("theme{}",)", i);
    themes.pop_back();
    const std::string text = fmt::format(
        R"({{"level":7,"coins":40,"winPerTheme_Keys":[{}],"winPerThemeEasy_Values":[0,2]}})", themes);
    Prefs::SetString("playerdata", text);
    LoadPlayerData();

    EXPECT_EQ(playerData.level, 7);
    EXPECT_EQ(playerData.coins, 40);
    // The loops and lookups below need the exact size, so the case stops here if the list was not
    // cut.
    ASSERT_EQ(playerData.winPerTheme_Keys.size(), PlayerData::kMaxThemes);
    EXPECT_EQ(playerData.winPerTheme_Keys.back(), fmt::format("theme{}", PlayerData::kMaxThemes - 1));
    // The Pro list is missing from the text and is filled to the number of themes left after the
    // cut, not to the 100,000 listed.
    EXPECT_EQ(playerData.winPerThemePro_Values.size(), PlayerData::kMaxThemes);
    // Wins belong to themes by position: theme1 is the second theme and gets the second value of
    // [0,2].
    EXPECT_EQ(playerData.Wins("theme1", Difficulty::Easy), 2);
    // The record was readable, yet its whole text is kept, because the next save would lose the
    // themes that were cut.
    EXPECT_EQ(Prefs::GetString("playerdata_unreadable"), text);
    EXPECT_TRUE(
        log.Has(R"(The record "playerdata" is read only in part, and its text is kept aside: it lists )"
                "100000 themes, and only the first 1000 count"));
}

TEST_F(SavedRecords, UnreadableProgressIsKeptOnceAndReportedAtEachLoad) {
    // One key that is no number spoils the whole record: the valid entry for level 3 is not kept
    // either, as the empty save below shows.
    const std::string text = R"({"numberHiddenWords":{"3":1},"foundWords":{"eleven":[0]}})";
    Prefs::SetString("levelprogression", text);

    LoadLevelProgression();
    LoadLevelProgression();
    EXPECT_EQ(log.Lines("Error parsing level propression, falling back to default level progression").size(),
              2u);
    // Loading leaves the stored text in place, and only the save below replaces it.
    EXPECT_EQ(Prefs::GetString("levelprogression"), text);

    SaveLevelProgression();
    EXPECT_EQ(Prefs::GetString("levelprogression"), R"({"numberHiddenWords":{},"foundWords":{}})");
    EXPECT_EQ(Prefs::GetString("levelprogression_unreadable"), text);
    // The second load met the same text, so no second copy was made.
    EXPECT_FALSE(Prefs::Has("levelprogression_unreadable_2"));
}

}  // namespace
}  // namespace glimmora
