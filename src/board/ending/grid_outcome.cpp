/*
 * Turns a won grid into coins and records, reports it and saves the player. The mode picks one
 * settling step, which completes an outcome that already holds the level and, for quest, theme and
 * free grids, the coins for the words. The coins join the player's total once, after that step,
 * and saving comes last so that it takes in every change.
 */
#include "board/ending/grid_outcome.h"

#include <array>

#include "board/grid_plan.h"
#include "board/play/saved_words.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "meta/analytics/analytics.h"
#include "meta/analytics/ferrow_manager.h"
#include "meta/daily/daily_record.h"
#include "meta/designs/design_settings.h"
#include "puzzle/state/static_data.h"
#include "puzzle/state/static_function.h"

namespace glimmora {
namespace {

constexpr int kCoinsPerWord = 2;
/// At Easy, Medium and Pro.
constexpr std::array kDailyRewards{25, 50, 150};
constexpr int kLastDesignLevel = 610;

std::string ReportedDifficulty() {
    return Strings::ToLowerAscii(NameOf(StaticData::difficulty));
}

// The remote setting holds three amounts parted by colons: from "30:60:90" slot 1 gets 60. With
// another number of parts the whole setting is dropped for the built-in amounts; a part that does
// not parse falls back for its own slot alone. The slot is used unchecked and must be 0 to 2.
int DailyReward(int slot) {
    const std::string remote = FerrowManager::GetRemoteConfig("daily_challenge_coins");
    const std::vector<std::string_view> amounts = Strings::Split(remote, ':');
    if (amounts.size() != kDailyRewards.size()) return kDailyRewards[slot];
    return Strings::ParseInt(amounts[slot]).value_or(kDailyRewards[slot]);
}

void SettleQuest(GridOutcome& outcome) {
    const int level = outcome.level;
    int& playerLevel = StaticData::playerData.level;
    Log::Info("Won level {}; the player is at level {}", level, playerLevel);

    // Compared before the increment below. `playerLevel` is a reference, so raising it first would
    // make a first win look like a replay.
    const bool firstWin = level == playerLevel;
    if (firstWin && level <= kLastDesignLevel) {
        // The quotient gives the design and the remainder the step, both counted from 1. If a
        // design took 10 levels, index 23 would be step 4 of design 3.
        outcome.designStep = {QuestIndex(level) / DesignData::kLevelsPerDesign + 1,
                              QuestIndex(level) % DesignData::kLevelsPerDesign + 1};
    }
    const bool earnsDesign =
        outcome.designStep && outcome.designStep->progress == DesignData::kLevelsPerDesign;
    // Replaces the offer that SettleWonGrid has already set to true.
    outcome.offersMultiplier = firstWin && level > kLastBeginnerLevel && !earnsDesign;
    if (firstWin) ++playerLevel;
    // Counts from the level just won, not from the player's own: replaying level 7 leads to 8 even
    // for a player at 30.
    StaticData::SetLevel(level + 1);
}

void CountThemeWin() {
    PlayerData& player = StaticData::playerData;
    const std::string& theme = StaticData::Theme();
    // A theme's progress stops at its target.
    if (player.Wins(theme, StaticData::difficulty) < StaticData::victoryTargetPerTheme) {
        player.AddWin(theme, StaticData::difficulty);
    }
}

void SettleDaily(GridOutcome& outcome, float dailyTime) {
    // Rounded before it is recorded, so the record and the results show the same whole seconds.
    outcome.seconds = RoundToInt(dailyTime);
    const DailyRecord::Outcome record = DailyRecord::RecordTime(StaticData::difficulty, outcome.seconds);
    outcome.newBestTime = record.newBest;
    if (record.firstCompletion) {
        // Later completions leave the coins at 0. A remote amount below zero pays nothing instead
        // of taking coins away.
        outcome.coinsWon = std::max(DailyReward(*DailyRecord::SlotOf(StaticData::difficulty)), 0);
    }
    Ferrow::Analytics::instance->DailyPuzzleCompletedEvent(ReportedDifficulty(), outcome.seconds, true);
}

}  // namespace

GridOutcome SettleWonGrid(int wordCount, float dailyTime) {
    FerrowManager::OnLevelEnded();
    SavedWords::Forget();

    // The level is read here, before SettleQuest moves it on.
    GridOutcome outcome{.level = StaticData::Level()};
    if (StaticData::mode != Mode::None && StaticData::mode != Mode::Daily) {
        // At the default of 2, a grid of 8 words pays 16.
        outcome.coinsWon = FerrowManager::GetRemoteInt("coins_per_word", kCoinsPerWord) * wordCount;
        outcome.offersMultiplier = true;
    }
    switch (StaticData::mode) {
        case Mode::Quest: SettleQuest(outcome); break;
        case Mode::Theme: CountThemeWin(); break;
        case Mode::Daily: SettleDaily(outcome, dailyTime); break;
        case Mode::Free:
            Ferrow::Analytics::instance->InfinitePuzzleCompletedEvent(ReportedDifficulty(), outcome.coinsWon);
            break;
        case Mode::None: break;
    }
    StaticData::playerData.coins += outcome.coinsWon;

    Ferrow::Analytics::instance->GameCompletedEvent();
    StaticFunction::SavePlayerData();
    return outcome;
}

}  // namespace glimmora
