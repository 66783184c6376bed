// What a long-kept player costs: the slowest update of each action that reads or saves a per-level record,
// and the bytes that a found word and a perk write, for a player at level 30,000 with a perk on every level,
// and for one at level 60,000. Play is quick, with no pause but the game's own, and goes on until the store
// has copied its journal twice, so that the copies fall among the actions measured.

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <fmt/ranges.h>

#include "benchmark/harness/child_process.h"
#include "benchmark/harness/figures.h"
#include "benchmark/harness/returning_player.h"
#include "benchmark/harness/store_watch.h"
#include "driver/word_seeker.h"
#include "engine/platform/prefs.h"
#include "engine/scene/scenes.h"
#include "meta/analytics/analytics.h"
#include "meta/analytics/analytics_records.h"
#include "puzzle/board/a_game_manager.h"
#include "puzzle/state/game_kinds.h"
#include "puzzle/state/level_progression_data.h"
#include "puzzle/state/player_data.h"
#include "puzzle/state/static_data.h"
#include "support/engine_test.h"

namespace glimmora {
namespace {

constexpr int kPlays = 5;
constexpr int kJournalCopies = 2;
/// Passes over a board, each with its perks and words, past which a play that has not seen the journal
/// copied twice fails.
constexpr int kMostPasses = 60;
constexpr double kKilobyte = 1024;
constexpr std::array<const char*, 4> kPerks{"hint", "reveal", "simplify", "rotate"};
/// A theme grid, whose records go under level 0, was played early on.
constexpr int kThemeGridAfter = 11;
/// A theme grid left unfinished.
constexpr int kThemeGridSeed = -1'733'281'554;

/// Enough of each perk and coins for every press.
std::string PlayerRecord(int level) {
    return PlayerData{.level = level, .coins = 50'000, .hints = 500, .reveals = 500, .simplify = 500}
        .ToJson();
}

/// What play leaves of one level: it was opened once or twice, drew its hidden words and took a perk or two.
struct PlayedLevel {
    std::string key;
    int attempts = 1;
    int bonuses = 1;
    Ferrow::BonusBreakdown used;
    /// None for the theme grid.
    std::optional<int> hiddenWords;
};

/// In the order in which the levels first came, up to the quest level that is open.
std::vector<PlayedLevel> PlayedLevels(int level) {
    std::vector<PlayedLevel> levels;
    for (int played = 1; played <= level; ++played) {
        PlayedLevel& entry = levels.emplace_back(PlayedLevel{.key = std::to_string(played),
                                                             .attempts = 1 + played % 3 / 2,
                                                             .bonuses = 1 + played % 5 / 4,
                                                             .hiddenWords = played % 4});
        entry.used.Increment(kPerks[played % kPerks.size()]);
        if (played % 5 == 4) entry.used.Increment(kPerks[(played + 1) % kPerks.size()]);
        if (played == kThemeGridAfter) {
            levels.push_back({.key = "0"});
            levels.back().used.Increment("hint");
        }
    }
    return levels;
}

/// The words found so far on the open grids: the theme grid and the quest level.
std::map<int, std::vector<int>> FoundWords(int level) {
    return {{kThemeGridSeed, {0, 2}}, {QuestIndex(level), {0}}};
}

/// Every record as that much play leaves it, written by the game's own writers.
void StorePlay(int level) {
    Ferrow::LevelRecord<int> attempts("levelAttempts");
    Ferrow::LevelRecord<int> bonuses("bonusUsedPerLevel");
    Ferrow::LevelRecord<Ferrow::BonusBreakdown> breakdowns("bonusUsedByTypePerLevel");
    LevelProgressionData progress;
    for (const PlayedLevel& played : PlayedLevels(level)) {
        attempts.Put(played.key, played.attempts);
        bonuses.Put(played.key, played.bonuses);
        breakdowns.Put(played.key, played.used);
        if (played.hiddenWords) progress.numberHiddenWords[std::stoi(played.key)] = *played.hiddenWords;
    }
    attempts.Save();
    bonuses.Save();
    breakdowns.Save();
    progress.foundWords = FoundWords(level);
    Prefs::SetString("levelprogression", progress.ToJson());
}

/// The same records as the earlier version stored them, each a text of its own, written here so that they
/// keep that form whatever the game's writers come to write.
void StoreEarlierPlay(int level) {
    const std::vector<PlayedLevel> levels = PlayedLevels(level);
    const auto record = [&](const auto& value) {
        std::string keys;
        std::string values;
        for (const PlayedLevel& played : levels) {
            keys += fmt::format(R"({}"{}")", keys.empty() ? "" : ",", played.key);
            values += fmt::format("{}{}", values.empty() ? "" : ",", value(played));
        }
        return fmt::format(R"({{"keys":[{}],"values":[{}]}})", keys, values);
    };
    Prefs::SetString("levelAttempts", record([](const PlayedLevel& played) { return played.attempts; }));
    Prefs::SetString("bonusUsedPerLevel", record([](const PlayedLevel& played) { return played.bonuses; }));
    Prefs::SetString("bonusUsedByTypePerLevel", record([](const PlayedLevel& played) {
                         const Ferrow::BonusBreakdown& used = played.used;
                         return fmt::format(R"({{"hint":{},"reveal":{},"simplify":{},"rotate":{}}})",
                                            used.hint, used.reveal, used.simplify, used.rotate);
                     }));
    std::string hiddenWords;
    for (const PlayedLevel& played : levels) {
        if (!played.hiddenWords) continue;
        hiddenWords +=
            fmt::format(R"({}"{}":{})", hiddenWords.empty() ? "" : ",", played.key, *played.hiddenWords);
    }
    // In the order the grids were left, as the earlier version's writer kept them: the quest level before
    // the theme grid that was left after it, which our writer would put first.
    std::string foundWords;
    const std::map<int, std::vector<int>> found = FoundWords(level);
    for (auto seed = found.rbegin(); seed != found.rend(); ++seed) {
        foundWords += fmt::format(R"({}"{}":[{}])", foundWords.empty() ? "" : ",", seed->first,
                                  fmt::join(seed->second, ","));
    }
    Prefs::SetString("levelprogression", fmt::format(R"({{"numberHiddenWords":{{{}}},"foundWords":{{{}}}}})",
                                                     hiddenWords, foundWords));
}

/// A data folder whose store holds that much play, made and saved in a process of its own, so that a play
/// from it starts from the disk, as a player does.
class SeededFolder {
public:
    SeededFolder(int level, void (*store)(int)) : level(level) {
        InChildProcess([&] {
            const ReturningPlayer player(_folder.Path(), {}, Start([&] { store(level); }));
            return 0.0;
        });
    }

    /// What starts from a copy of it.
    ReturningPlayer::Start Start(const std::function<void()>& prepare = {}) const {
        return {.level = level, .prepare = [level = level, prepare] {
                    Prefs::SetString("playerdata", PlayerRecord(level));
                    if (prepare) prepare();
                }};
    }

    /// A folder of its own for each play, since play changes the store.
    void CopyTo(const std::filesystem::path& folder) const {
        std::filesystem::copy(_folder.Path(), folder, std::filesystem::copy_options::recursive);
    }

    const int level;

private:
    TempFolder _folder;
};

enum Figure {
    kStart,
    kOpening,
    kFoundWord,
    kFirstPerk,
    kHint,
    kTurn,
    kLastWordAndResults,
    kBackToMenu,
    kBytesPerWord,
    kBytesPerPerk,
    kCopies,
    kPasses,
    kFigures
};

/// One play in a process of its own: the start, then passes over the boards, the first and every other one
/// left for the menu, the others played to their results, until the journal has been copied twice.
std::vector<double> Play(const SeededFolder& seeded) {
    const TempFolder folder;
    seeded.CopyTo(folder.Path());
    ReturningPlayer player(folder.Path(), {}, seeded.Start());
    std::vector<double> figures(kFigures);
    const auto take = [&](Figure figure) {
        figures[figure] = std::max(figures[figure], player.TakeStats().update.maxMs);
    };
    take(kStart);

    StoreWatch watch(folder.Path() / "glimmora");
    player.afterFrame = [&] { watch.Look(); };
    bool countsWords = false;
    int words = 0;
    AGameManager::WordFound.Subscribe(player,
                                      [&](const WordPlacementData& /*word*/) { words += countsWords; });
    const auto written = [&](const std::function<void()>& action) {
        const std::uint64_t before = WrittenBytes();
        action();
        return static_cast<double>(WrittenBytes() - before);
    };
    double wordBytes = 0;
    double perkBytes = 0;
    int perks = 0;
    int pass = 0;
    for (; pass < 2 || (watch.JournalCopies() < kJournalCopies && pass < kMostPasses); ++pass) {
        player.Press("Play");
        WordSeeker seeker(player);
        seeker.WaitUntilReady();
        player.Wait(1);
        take(kOpening);
        for (const char* perk : {"HintButton", "HintButton", "RotateButton", "RotateButton"}) {
            perkBytes += written([&] { player.Press(perk); });
            const bool isHint = std::string_view(perk) == "HintButton";
            take(perks++ == 0 ? kFirstPerk : isHint ? kHint : kTurn);
        }
        seeker.WaitUntilReady();
        countsWords = true;
        for (int word = 0; word < 3; ++word) {
            wordBytes += written([&] {
                seeker.FindNext();
                player.Wait(0.5);
            });
            take(kFoundWord);
        }
        countsWords = false;
        if (pass % 2 == 0) {
            player.Press("Back");
            player.Wait(1);
            take(kBackToMenu);
            continue;
        }
        seeker.FindAll();
        player.Wait(3);
        take(kLastWordAndResults);
        player.Back();
        if (!player.WaitUntil([] { return Scenes::ActiveName().starts_with("Menu"); })) {
            throw std::runtime_error("The results did not lead back to the menu.");
        }
        player.Wait(1);
        take(kBackToMenu);
    }
    if (watch.JournalCopies() < kJournalCopies) {
        throw std::runtime_error(fmt::format("The journal was copied {} times in {} passes, fewer than {}.",
                                             watch.JournalCopies(), pass, kJournalCopies));
    }
    // The level open at the start had perks already; those after it had none.
    int perksStored = -PlayedLevels(seeded.level).back().bonuses;
    for (int level = seeded.level; level <= StaticData::playerData.level; ++level) {
        perksStored += Ferrow::Analytics::instance->GetBonusUsedForLevel(std::to_string(level));
    }
    if (perksStored != perks || words == 0 || wordBytes + perkBytes == 0) {
        throw std::runtime_error(
            fmt::format("{} perks were pressed and {} stored, {} words found, {} bytes written.", perks,
                        perksStored, words, wordBytes + perkBytes));
    }
    figures[kBytesPerWord] = wordBytes / words;
    figures[kBytesPerPerk] = perkBytes / perks;
    figures[kCopies] = watch.JournalCopies();
    figures[kPasses] = pass;
    return figures;
}

/// The slowest update of the start, which must read all that the earlier version stored.
double StartFromEarlierForm(const SeededFolder& seeded) {
    const TempFolder folder;
    seeded.CopyTo(folder.Path());
    ReturningPlayer player(folder.Path(), {}, seeded.Start());
    const double slowestMs = player.TakeStats().update.maxMs;
    const PlayedLevel open = PlayedLevels(seeded.level).back();
    const bool read =
        StaticData::levelProgression.numberHiddenWords.size() == static_cast<std::size_t>(seeded.level) &&
        StaticData::levelProgression.foundWords == FoundWords(seeded.level) &&
        Ferrow::Analytics::instance->GetLevelAttempts(open.key) == open.attempts &&
        Ferrow::Analytics::instance->GetBonusUsedForLevel("0") == 1;
    if (!read) throw std::runtime_error("The start did not read the records of the earlier version.");
    return slowestMs;
}

/// The median over the plays of each figure, each the slowest of its play, since what else the machine does
/// can make any one play lucky or unlucky. The levels take turns, so that it slows both alike.
void LongPlay(benchmark::State& state) {
    const SeededFolder at30k(30'000, StorePlay);
    const SeededFolder at60k(60'000, StorePlay);
    const SeededFolder earlierAt60k(60'000, StoreEarlierPlay);
    std::vector<std::vector<double>> plays30k(kFigures);
    std::vector<std::vector<double>> plays60k(kFigures);
    std::vector<double> earlierStarts;
    for ([[maybe_unused]] auto _ : state) {
        for (const auto& turn : {std::pair{&at30k, &plays30k}, std::pair{&at60k, &plays60k}}) {
            const std::vector<double> figures = FiguresInChildProcess([&] { return Play(*turn.first); });
            for (int figure = 0; figure < kFigures; ++figure)
                (*turn.second)[figure].push_back(figures.at(figure));
        }
        earlierStarts.push_back(InChildProcess([&] { return StartFromEarlierForm(earlierAt60k); }));
    }
    const auto check = [&](const char* action, Figure figure, double budget30k, double budget60k,
                           const char* unit, double scale = 1) {
        const double at30kValue = Figures::Median(plays30k[figure]) / scale;
        const double at60kValue = Figures::Median(plays60k[figure]) / scale;
        Figures::Check(fmt::format("{}, 30,000", action), at30kValue, budget30k, unit);
        Figures::Check(fmt::format("{}, 60,000", action), at60kValue, budget60k, unit);
        return at60kValue / at30kValue;
    };
    const auto checkWithRatio = [&](const char* action, Figure figure, double budget30k, double budget60k) {
        const double ratio = check(action, figure, budget30k, budget60k, "ms");
        Figures::Check(fmt::format("{}, 60,000 / 30,000", action), ratio, 2.5, "x");
    };
    checkWithRatio("start", kStart, 50, 33);
    Figures::Check("start, 60,000, earlier form", Figures::Median(earlierStarts), 33, "ms");
    checkWithRatio("opening a board", kOpening, 16, 16);
    checkWithRatio("found word", kFoundWord, 16, 16);
    check("first perk", kFirstPerk, 16, 16, "ms");
    checkWithRatio("hint", kHint, 16, 16);
    checkWithRatio("turn", kTurn, 16, 16);
    checkWithRatio("last word, results", kLastWordAndResults, 16, 16);
    checkWithRatio("back to the menu", kBackToMenu, 16, 16);
    check("bytes per found word", kBytesPerWord, 64, 64, "KB", kKilobyte);
    check("bytes per perk", kBytesPerPerk, 64, 64, "KB", kKilobyte);
    for (const auto& [name, figure] : {std::pair{"journal copies", kCopies}, std::pair{"passes", kPasses}}) {
        Figures::Note(fmt::format("{}, 30,000", name), Figures::Median(plays30k[figure]));
        Figures::Note(fmt::format("{}, 60,000", name), Figures::Median(plays60k[figure]));
    }
}

BENCHMARK(LongPlay)->Iterations(kPlays);

}  // namespace
}  // namespace glimmora
