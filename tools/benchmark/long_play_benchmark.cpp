// What a long-kept player costs: the slowest update of each action that reads or saves a per-level record,
// for a player at level 30,000 with a perk on every level, and against one at level 60,000.

#include <algorithm>
#include <array>
#include <chrono>
#include <limits>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "benchmark/harness/child_process.h"
#include "benchmark/harness/figures.h"
#include "benchmark/harness/returning_player.h"
#include "driver/word_seeker.h"
#include "engine/platform/prefs.h"
#include "engine/scene/scenes.h"
#include "meta/analytics/analytics_records.h"
#include "puzzle/levels/seeded_level_settings.h"
#include "puzzle/state/level_progression_data.h"
#include "puzzle/state/player_data.h"
#include "support/engine_test.h"

namespace glimmora {
namespace {

constexpr std::chrono::milliseconds kPlayersPause{400};
constexpr std::array<const char*, 4> kPerks{"hint", "reveal", "simplify", "rotate"};

/// Enough of each perk and coins for every press.
std::string PlayerRecord(int level) {
    return PlayerData{.level = level, .coins = 5000, .hints = 50, .reveals = 50, .simplify = 50}.ToJson();
}

/// Every record as that much play leaves it, written by the game's own writers: each level was opened once or
/// twice, drew its hidden words and took a perk, and the level in play has words found.
void StorePlay(int level) {
    Ferrow::LevelRecord<int> attempts("levelAttempts");
    Ferrow::LevelRecord<int> bonuses("bonusUsedPerLevel");
    Ferrow::LevelRecord<Ferrow::BonusBreakdown> breakdowns("bonusUsedByTypePerLevel");
    LevelProgressionData progress;
    for (int played = 1; played <= level; ++played) {
        const std::string key = std::to_string(played);
        attempts.Put(key, 1 + played % 3 / 2);
        bonuses.Put(key, 1 + played % 5 / 4);
        Ferrow::BonusBreakdown used;
        used.Increment(kPerks[played % kPerks.size()]);
        if (played % 5 == 4) used.Increment(kPerks[(played + 1) % kPerks.size()]);
        breakdowns.Put(key, used);
        progress.numberHiddenWords[played] = played % 4;
    }
    attempts.Save();
    bonuses.Save();
    breakdowns.Save();
    // A theme grid left unfinished, and the quest level that is open.
    progress.foundWords[-1'733'281'554] = {0, 2};
    progress.foundWords[QuestIndex(level)] = {0};
    Prefs::SetString("levelprogression", progress.ToJson());
}

struct Slowest {
    double start = 0;
    double opening = 0;
    double foundWord = 0;
    double hint = 0;
    double turn = 0;
    double lastWordAndResults = 0;
    double backToMenu = 0;
};

/// The store is made and saved in a process of its own, so that this one starts from the disk, as a player
/// does.
Slowest PlayAt(int level) {
    const TempFolder folder;
    const ReturningPlayer::Start start{
        .level = level, .prepare = [&] { Prefs::SetString("playerdata", PlayerRecord(level)); }};
    InChildProcess([&] {
        ReturningPlayer::Start making = start;
        making.prepare = [&] {
            start.prepare();
            StorePlay(level);
        };
        const ReturningPlayer player(folder.Path(), {}, making);
        return 0.0;
    });

    Slowest slowest;
    ReturningPlayer player(folder.Path(), {}, start);
    const auto take = [&](double& figure) {
        figure = std::max(figure, player.TakeStats().update.maxMs);
        // The driver runs the frames between two actions at once, where a player's take a second or more: the
        // time in which the store copies its journal on a thread of its own.
        std::this_thread::sleep_for(kPlayersPause);
    };
    take(slowest.start);
    for (int pass = 0; pass < 2; ++pass) {
        player.Press("Play");
        WordSeeker seeker(player);
        seeker.WaitUntilReady();
        player.Wait(1);
        take(slowest.opening);
        for (const char* perk : {"HintButton", "HintButton"}) {
            player.Press(perk);
            take(slowest.hint);
        }
        for (int turn = 0; turn < 2; ++turn) {
            player.Press("RotateButton");
            take(slowest.turn);
        }
        seeker.WaitUntilReady();
        for (int word = 0; word < 3; ++word) {
            seeker.FindNext();
            player.Wait(0.5);
            take(slowest.foundWord);
        }
        if (pass == 0) {
            player.Press("Back");
            player.Wait(1);
            take(slowest.backToMenu);
            continue;
        }
        seeker.FindAll();
        player.Wait(3);
        take(slowest.lastWordAndResults);
        player.Back();
        if (!player.WaitUntil([] { return Scenes::ActiveName().starts_with("Menu"); })) {
            throw std::runtime_error("The results did not lead back to the menu.");
        }
        player.Wait(1);
        take(slowest.backToMenu);
    }
    return slowest;
}

/// Each figure of `best` becomes the lower of its own and that of `run`.
void KeepBest(Slowest& best, const Slowest& run) {
    for (auto figure : {&Slowest::start, &Slowest::opening, &Slowest::foundWord, &Slowest::hint,
                        &Slowest::turn, &Slowest::lastWordAndResults, &Slowest::backToMenu}) {
        best.*figure = std::min(best.*figure, run.*figure);
    }
}

/// The best of several plays for each figure, since what else the machine does only ever adds to a slowest
/// frame. The two levels take turns, so that it slows both alike.
void LongPlay(benchmark::State& state) {
    constexpr double kNone = std::numeric_limits<double>::infinity();
    constexpr Slowest kUnplayed{kNone, kNone, kNone, kNone, kNone, kNone, kNone};
    Slowest at30k = kUnplayed;
    Slowest at60k = kUnplayed;
    for ([[maybe_unused]] auto _ : state) {
        KeepBest(at30k, PlayAt(30'000));
        KeepBest(at60k, PlayAt(60'000));
    }
    const auto check = [](const char* action, double at30kMs, double at60kMs, double budgetMs) {
        Figures::Check(fmt::format("{}, 30,000", action), at30kMs, budgetMs, "ms");
        Figures::Note(fmt::format("{}, 60,000", action), at60kMs, "ms");
        Figures::Check(fmt::format("{}, 60,000 / 30,000", action), at60kMs / at30kMs, 2.5, "x");
    };
    check("start", at30k.start, at60k.start, 50);
    check("opening a board", at30k.opening, at60k.opening, 16);
    check("found word", at30k.foundWord, at60k.foundWord, 16);
    check("hint", at30k.hint, at60k.hint, 16);
    check("turn", at30k.turn, at60k.turn, 16);
    check("last word, results", at30k.lastWordAndResults, at60k.lastWordAndResults, 16);
    check("back to the menu", at30k.backToMenu, at60k.backToMenu, 16);
}

BENCHMARK(LongPlay)->Iterations(5);

}  // namespace
}  // namespace glimmora
