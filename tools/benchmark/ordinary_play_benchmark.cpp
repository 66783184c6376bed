// What the store costs an ordinary player: a new one past the guided tutorial, who wins quest level after
// quest level through the menu, the boards and the results, with no pause but the game's own. The bytes
// written to the disk for each word found, how large the store's files grow during play and what a kill
// leaves of them, and the slowest update.

#include <stdexcept>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "benchmark/harness/child_process.h"
#include "benchmark/harness/figures.h"
#include "benchmark/harness/quest_play.h"
#include "benchmark/harness/returning_player.h"
#include "benchmark/harness/store_watch.h"
#include "driver/word_seeker.h"
#include "engine/platform/prefs.h"
#include "puzzle/board/a_game_manager.h"
#include "puzzle/state/player_data.h"
#include "puzzle/state/static_data.h"
#include "puzzle/state/static_function.h"
#include "support/engine_test.h"

namespace glimmora {
namespace {

constexpr int kLevels = 60;
/// A play goes on past `kLevels` until the journal has been copied into the store this often, so that the
/// figures hold the copies, up to `kMostLevels`.
constexpr int kJournalCopies = 2;
constexpr int kMostLevels = 400;
constexpr double kKilobyte = 1024;
constexpr double kMegabyte = kKilobyte * kKilobyte;
enum Figure { kBytesPerWord, kLargestBytes, kSlowestMs, kCopies, kLevelsPlayed, kFigures };

/// Reports the figures of one play on the board of the next level, with a word found on it.
void Play(const std::filesystem::path& dataDir, const ReportFigures& report) {
    ReturningPlayer player(dataDir, {}, NewPlayerStart());
    StoreWatch watch(dataDir / "glimmora");
    player.afterFrame = [&] { watch.Look(); };
    int words = 0;
    AGameManager::WordFound.Subscribe(player, [&](const WordPlacementData& /*word*/) { ++words; });

    player.TakeStats();
    const std::uint64_t writtenBefore = WrittenBytes();
    int level = 1;
    for (; level <= kLevels || (watch.JournalCopies() < kJournalCopies && level <= kMostLevels); ++level) {
        WinLevel(player, level);
    }
    const double written = static_cast<double>(WrittenBytes() - writtenBefore);
    const double slowestMs = player.TakeStats().update.maxMs;
    if (watch.JournalCopies() < kJournalCopies) {
        throw std::runtime_error(fmt::format("The journal was copied {} times in {} levels, fewer than {}.",
                                             watch.JournalCopies(), level - 1, kJournalCopies));
    }
    if (written == 0) throw std::runtime_error("Nothing was written to the disk.");
    std::vector<double> figures(kFigures);
    figures[kBytesPerWord] = written / words;
    figures[kLargestBytes] = static_cast<double>(watch.LargestBytes());
    figures[kSlowestMs] = slowestMs;
    figures[kCopies] = watch.JournalCopies();
    figures[kLevelsPlayed] = level - 1;

    GetToBoard(player);
    WordSeeker(player).FindNext();
    report(figures);
}

/// The median of each figure over the plays, each in a process of its own that is killed at its end.
void OrdinaryPlay(benchmark::State& state) {
    std::vector<std::vector<double>> plays(kFigures);
    std::vector<double> leftByKill;
    for ([[maybe_unused]] auto _ : state) {
        const TempFolder folder;
        const std::vector<double> figures =
            FiguresInChildProcessKilled([&](const ReportFigures& report) { Play(folder.Path(), report); });
        for (int figure = 0; figure < kFigures; ++figure) plays[figure].push_back(figures.at(figure));
        leftByKill.push_back(static_cast<double>(StoreWatch::FilesBytes(folder.Path() / "glimmora")));
    }
    const auto median = [&](Figure figure) { return Figures::Median(plays[figure]); };
    Figures::Check("bytes written per found word", median(kBytesPerWord) / kKilobyte, 16, "KB");
    Figures::Check("largest store files, during play", median(kLargestBytes) / kMegabyte, 4, "MB");
    Figures::Check("store files after a kill", Figures::Median(leftByKill) / kMegabyte, 4, "MB");
    Figures::Check("slowest update", median(kSlowestMs), 16, "ms");
    Figures::Note("journal copies", median(kCopies));
    Figures::Note("levels played", median(kLevelsPlayed));
}

BENCHMARK(OrdinaryPlay)->Iterations(5);

}  // namespace
}  // namespace glimmora
