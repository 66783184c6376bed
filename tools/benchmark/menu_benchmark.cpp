// The slowest frame of opening and scrolling the menu's long lists.

#include <benchmark/benchmark.h>

#include "driver/driver.h"
#include "engine/platform/prefs.h"
#include "puzzle/state/player_data.h"
#include "support/engine_test.h"
#include "tutorial/flow/tutorial_model.h"

namespace glimmora {
namespace {

constexpr double kBudgetMs = 33;
constexpr int kLevelWithEveryDesign = 611;
constexpr int kDrags = 8;

void MenuList(benchmark::State& state, const char* entry, bool newLayout) {
    const TempFolder folder;
    DriverOptions options;
    options.dataDir = folder.Path();
    options.newLayout = newLayout;
    options.render = true;
    Driver driver(options);
    Prefs::SetString("playerdata", PlayerData{.level = kLevelWithEveryDesign}.ToJson());
    TutorialModel::SetTutorialFinished("ftue");
    driver.WaitUntil([&] { return driver.FindButton(entry).has_value(); });
    driver.Wait(2);
    driver.TakeStats();

    for ([[maybe_unused]] auto _ : state) {
        driver.Tap(driver.Locate(entry).value());
        driver.Wait(0.5);
        for (int i = 0; i < kDrags; ++i) driver.Drag({540, 1400}, {540, 600}, 20);
    }
    const RunStats stats = driver.TakeStats();
    state.counters["max_update_ms"] = stats.update.maxMs;
    state.counters["max_render_ms"] = stats.render.maxMs;
    if (stats.update.maxMs > kBudgetMs) state.SkipWithError("A frame's update took too long");
}

BENCHMARK_CAPTURE(MenuList, themes, "Themes", false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MenuList, designs, "OpenDesigns", false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MenuList, new_themes, "Themes", true)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MenuList, new_designs, "OpenDesigns", true)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glimmora
