// What a long-kept record costs: the frame that saves a found word far into the quest, and reading and
// writing the record at ten times the width.

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "benchmark/harness/figures.h"
#include "benchmark/harness/returning_player.h"
#include "benchmark/harness/stopwatch.h"
#include "driver/word_seeker.h"
#include "engine/platform/prefs.h"
#include "puzzle/state/level_progression_data.h"
#include "support/engine_test.h"

namespace glimmora {
namespace {

/// A record of `width` levels, each with its number of hidden words, and as many unfinished grids.
LevelProgressionData Progress(int width) {
    LevelProgressionData record;
    for (int i = 1; i <= width; ++i) {
        record.numberHiddenWords[i] = i % 4;
        // Seeds spread over the integers, as drawn ones are.
        record.foundWords[i * 20'011 - width] = {i % 7, 3, 11};
    }
    return record;
}

/// The record keeps an entry for every level played; the one that opens is added when its grid is made. The
/// slowest update while a word is found is that of the frame that saves it.
void FoundWordSaved(benchmark::State& state) {
    constexpr int kLevel = 20'000;
    LevelProgressionData progress;
    for (int level = 1; level < kLevel; ++level) progress.numberHiddenWords[level] = level % 4;
    const TempFolder folder;
    const std::string stored = progress.ToJson();
    ReturningPlayer player(folder.Path(), {}, {.level = kLevel, .prepare = [&] {
                                                   Prefs::SetString("levelprogression", stored);
                                               }});
    player.Press("Play");
    WordSeeker seeker(player);
    double slowestMs = 0;
    for ([[maybe_unused]] auto _ : state) {
        seeker.WaitUntilReady();
        player.TakeStats();
        seeker.FindNext();
        slowestMs = std::max(slowestMs, player.TakeStats().update.maxMs);
    }
    Figures::Check("slowest update", slowestMs, 16, "ms");
}

/// A record and the text that the game writes of it.
struct Sample {
    explicit Sample(int width) : record(Progress(width)), text(record.ToJson()) {}

    LevelProgressionData record;
    std::string text;
};

/// Writes over more memory than the processor caches hold, so that what a pass reads comes from memory.
class CacheFlush {
public:
    void operator()() {
        for (std::size_t i = 0; i < _bytes.size(); i += 64) ++_bytes[i];
        benchmark::DoNotOptimize(_bytes.data());
    }

private:
    std::vector<char> _bytes = std::vector<char>(std::size_t{256} << 20);
};

/// Times `pass` over a record of 10,000 levels and seeds and one of 100,000, the best of several passes each.
/// Each pass starts with the caches holding none of the record, as a save does that comes after seconds of
/// play: a narrow record that stayed in them would make the ratio one of caches rather than of the work.
template <class Pass>
void ProgressRecord(benchmark::State& state, Pass pass) {
    const Sample narrow(10'000);
    const Sample wide(100'000);
    CacheFlush flush;
    double narrowMs = std::numeric_limits<double>::infinity();
    double wideMs = narrowMs;
    const auto time = [&](const Sample& sample, int passes, double& bestMs) {
        for (int i = 0; i < passes; ++i) {
            flush();
            const Stopwatch stopwatch;
            pass(sample);
            bestMs = std::min(bestMs, stopwatch.Ms());
        }
    };
    // In turns, so that whatever else the machine is doing slows both alike.
    for ([[maybe_unused]] auto _ : state) {
        time(narrow, 10, narrowMs);
        time(wide, 2, wideMs);
    }
    Figures::Note("10,000 levels and seeds", narrowMs, "ms");
    Figures::Note("100,000 levels and seeds", wideMs, "ms");
    Figures::Check("the wide against the narrow", wideMs / narrowMs, 15, "x");
}

void Writing(const Sample& sample) {
    benchmark::DoNotOptimize(sample.record.ToJson());
}

void Reading(const Sample& sample) {
    benchmark::DoNotOptimize(LevelProgressionData::FromJson(sample.text));
}

BENCHMARK(FoundWordSaved)->Iterations(3);
BENCHMARK_CAPTURE(ProgressRecord, writing, Writing)->Iterations(4);
BENCHMARK_CAPTURE(ProgressRecord, reading, Reading)->Iterations(4);

}  // namespace
}  // namespace glimmora
