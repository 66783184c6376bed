// From starting the process to a returning player's menu, in a real window and in real time.

#include <benchmark/benchmark.h>

#include "benchmark/harness/figures.h"
#include "benchmark/harness/returning_player.h"
#include "benchmark/harness/stopwatch.h"
#include "benchmark/harness/virtual_desktop.h"

namespace glimmora {
namespace {

double TimeToMenuMs(const std::filesystem::path& dataDir) {
    const Stopwatch stopwatch;
    Process game(fmt::format("timeout 60 glimmora-launch-probe --data-dir '{}'", dataDir.string()));
    const bool reachedMenu = !game.ReadLine().empty();
    const double ms = stopwatch.Ms();
    if (game.Wait() != 0 || !reachedMenu) throw std::runtime_error("No menu opened. " + game.Errors());
    return ms;
}

void Launch(benchmark::State& state) {
    const TempFolder folder;
    ReturningPlayer(folder.Path(), {}).OpenProBoard();
    const VirtualDesktop desktop;
    // On a returning player's machine the GL driver has its shaders cached, and fontconfig its fonts.
    TimeToMenuMs(folder.Path());

    std::vector<double> times;
    for ([[maybe_unused]] auto _ : state) times.push_back(TimeToMenuMs(folder.Path()));
    std::ranges::sort(times);
    Figures::Note("median time to the menu", times[times.size() / 2], "ms");
    Figures::Check("longest time to the menu", times.back(), 1000, "ms");
}

BENCHMARK(Launch)->Iterations(5);

}  // namespace
}  // namespace glimmora
