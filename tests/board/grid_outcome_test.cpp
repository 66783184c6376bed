/*
 * Settles won grids in the quest, daily, free and theme modes and checks what the player gets from
 * them. SettleWonGrid reads and changes the static StaticData, so a test sets the mode, player
 * data, level or theme first and then compares both the returned GridOutcome and the changed
 * state. Nothing resets that state between the rows of a table, which is why each row sets again
 * what it depends on.
 */
#include "board/ending/grid_outcome.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "clients/local/local_clients.h"
#include "engine/platform/prefs.h"
#include "meta/analytics/analytics.h"
#include "meta/analytics/ferrow_manager.h"
#include "puzzle/state/static_data.h"
#include "support/engine_test.h"

namespace glimmora {
namespace {

class WonGrid : public EngineTest {
protected:
    WonGrid() {
        InstallLocalClients(Json::object());
        FerrowManager::Initialize();
    }
};

TEST_F(WonGrid, AQuestLevelEarnsItsStepAndItsOffer) {
    struct Case {
        int level, playerLevel;
        bool offersMultiplier;
        int design, progress;
    };
    StaticData::mode = Mode::Quest;
    // A design takes ten levels: level 21 gives design (21 - 1) / 10 + 1 = 3 and progress (21 - 1)
    // % 10 + 1 = 1. The rows that reach progress 10 offer no multiplier. Level 12 is a replay by a
    // player already at 15 and earns no step, and neither does level 620.
    for (const Case& c : {Case{4, 4, false, 1, 4},
                          {5, 5, true, 1, 5},
                          {20, 20, false, 2, 10},
                          {21, 21, true, 3, 1},
                          {12, 15, false, 0, 0},
                          {610, 610, false, 61, 10},
                          {620, 620, true, 0, 0}}) {
        SCOPED_TRACE(c.level);
        StaticData::playerData = {.level = c.playerLevel};
        StaticData::SetLevel(c.level);

        const GridOutcome outcome = SettleWonGrid(9, 0);
        // An absent step is read as a default one, which is what the rows ending in 0, 0 expect.
        const auto step = outcome.designStep.value_or(GridOutcome::DesignStep{});
        EXPECT_EQ(outcome.offersMultiplier, c.offersMultiplier);
        EXPECT_EQ(step.design, c.design);
        EXPECT_EQ(step.progress, c.progress);
        // Nine words at two coins each.
        EXPECT_EQ(StaticData::playerData.coins, 18);
        // A replay never lowers the player's level: 12 won at 15 leaves 15, while 20 won at 20
        // gives 21. The level being played moves on by one in both cases.
        EXPECT_EQ(StaticData::playerData.level, std::max(c.level + 1, c.playerLevel));
        EXPECT_EQ(StaticData::Level(), c.level + 1);
    }
}

/// The words record is rewritten only when the won grid had words in it: a daily or infinite grid never does,
/// and must not touch those of a quest grid left unfinished.
TEST_F(WonGrid, ForgetsTheGridsWordsAndSavesOnlyWhenItHadSome) {
    constexpr int kLevel = 7;
    const int questSeed = QuestIndex(kLevel);
    struct Case {
        Mode mode;
        bool hadWords, saves;
    };
    for (const Case& c : {Case{Mode::Quest, true, true},
                          {Mode::Quest, false, false},
                          {Mode::Daily, true, false},
                          {Mode::Free, true, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        StaticData::mode = c.mode;
        StaticData::playerData = {.level = kLevel};
        StaticData::SetLevel(kLevel);
        // The entry under the next seed belongs to another grid and must survive every case.
        StaticData::levelProgression = {.foundWords = {{questSeed + 1, {2}}}};
        if (c.hadWords) StaticData::levelProgression.foundWords[questSeed] = {0, 3};
        // Deleted after the setup, so a record found below can only have been written by
        // SettleWonGrid.
        Prefs::Delete("levelprogression");

        SettleWonGrid(9, 0);
        EXPECT_EQ(Prefs::Has("levelprogression"), c.saves);
        EXPECT_EQ(StaticData::levelProgression.foundWords.contains(questSeed), c.hadWords && !c.saves);
        EXPECT_TRUE(StaticData::levelProgression.foundWords.contains(questSeed + 1));
    }
}

TEST_F(WonGrid, AThemeCountsWinsAtItsDifficultyUpToItsTarget) {
    StaticData::mode = Mode::Theme;
    StaticData::SetTheme("cars");
    StaticData::difficulty = Difficulty::Hard;
    SettleWonGrid(12, 0);
    // A reference, so the checks after the loop see the later wins too.
    const PlayerData& player = StaticData::playerData;
    EXPECT_THAT(player.winPerTheme_Keys, testing::ElementsAre("cars"));
    for (const auto& [difficulty, wins] : {std::pair(Difficulty::Easy, 0),
                                           {Difficulty::Medium, 0},
                                           {Difficulty::Hard, 1},
                                           {Difficulty::Pro, 0}}) {
        EXPECT_EQ(player.Wins("cars", difficulty), wins);
    }

    // With the win above this makes 31. The theme's count stops at 30, yet coins are paid for
    // every win: 31 * 12 * 2 = 744.
    for (int win = 2; win <= 31; ++win) SettleWonGrid(12, 0);
    EXPECT_EQ(player.Wins("cars", Difficulty::Hard), 30);
    EXPECT_EQ(player.coins, 31 * 24);
}

TEST_F(WonGrid, RemoteAmountsApplyOnlyWhenTheyAreNumbers) {
    Ferrow::Analytics::instance->RemoteConfigCallback(
        R"({"coins_per_word": "many", "daily_challenge_coins": "7:lots:9"})");
    StaticData::mode = Mode::Free;
    // "many" is no number, so a word still earns two coins.
    EXPECT_EQ(SettleWonGrid(6, 0).coinsWon, 12);

    StaticData::mode = Mode::Daily;
    // The three parts belong to Easy, Medium and Pro. 7 and 9 are taken, "lots" leaves Medium at
    // 50, and Hard, which has no part, earns 0.
    for (const auto& [difficulty, coins] : {std::pair(Difficulty::Easy, 7),
                                            {Difficulty::Medium, 50},
                                            {Difficulty::Hard, 0},
                                            {Difficulty::Pro, 9}}) {
        StaticData::difficulty = difficulty;
        const GridOutcome outcome = SettleWonGrid(6, 60.5f);
        EXPECT_EQ(outcome.coinsWon, coins);
        EXPECT_EQ(outcome.seconds, 60);
    }
}

}  // namespace
}  // namespace glimmora
