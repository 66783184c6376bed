// The slowest frame of a start when a stored wheel end or the SDK's data file is far larger than any real
// one, beside a start with real ones.

#include <chrono>
#include <functional>

#include <benchmark/benchmark.h>

#include "benchmark/harness/figures.h"
#include "benchmark/harness/returning_player.h"
#include "engine/platform/files.h"
#include "engine/platform/host.h"
#include "engine/platform/locale.h"
#include "engine/platform/prefs.h"
#include "support/engine_test.h"

namespace glimmora {
namespace {

void WithRealOnes() {
    Prefs::SetString("time_luckywheel", Locale::FormatDateTime(Clock::LocalNow() + std::chrono::hours(5)));
}

/// ICU would read it in time that grows with the square of its length.
void WithADateOfAMegabyte() {
    Prefs::SetString("time_luckywheel", std::string(1 << 20, '7'));
}

/// Sparse, so that it takes no room on the disk.
void WithAnSdkFileOfTwoGigabytes() {
    const std::filesystem::path file = Host::DataFolder() / "norvik_sdk_saved_data.data";
    Files::Replace(file, "{}");
    std::filesystem::resize_file(file, std::uintmax_t{2} << 30);
}

void OversizedStart(benchmark::State& state, void (*prepare)()) {
    const TempFolder folder;
    double slowestMs = 0;
    for ([[maybe_unused]] auto _ : state) {
        ReturningPlayer player(folder.Path(), {}, {.prepare = prepare});
        slowestMs = player.TakeStats().update.maxMs;
    }
    Figures::Check("slowest update at the start", slowestMs, 150, "ms");
}

BENCHMARK_CAPTURE(OversizedStart, real_ones, WithRealOnes)->Iterations(1);
BENCHMARK_CAPTURE(OversizedStart, wheel_end_1MB, WithADateOfAMegabyte)->Iterations(1);
BENCHMARK_CAPTURE(OversizedStart, sdk_file_2GB, WithAnSdkFileOfTwoGigabytes)->Iterations(1);

}  // namespace
}  // namespace glimmora
