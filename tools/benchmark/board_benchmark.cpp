// What the board costs on its largest grid: a frame during a drag, and the frame that opens it.

#include <benchmark/benchmark.h>

#include "driver/word_seeker.h"
#include "engine/platform/prefs.h"
#include "engine/scene/scenes.h"
#include "meta/launch/glim_scene_loader.h"
#include "puzzle/state/static_data.h"
#include "support/engine_test.h"

namespace glimmora {
namespace {

constexpr double kDragBudgetMs = 0.5;
constexpr double kOpeningBudgetMs = 33;
constexpr int kMaxDrawCalls = 12;

/// The game of a returning player, in the menu.
class Game {
public:
    Game(bool newLayout, bool render) : driver(Options(newLayout, render)) {
        Prefs::SetString("playerdata", PlayerData{.level = 30}.ToJson());
        Prefs::SetInt("Tutorial_ftue", 1);
        driver.WaitUntil([] { return Scenes::ActiveName().starts_with("Menu"); });
        StaticData::mode = Mode::Free;
        StaticData::difficulty = Difficulty::Pro;
    }

    TempFolder folder;
    Driver driver;

private:
    DriverOptions Options(bool newLayout, bool render) const {
        DriverOptions options{.newLayout = newLayout, .render = render};
        options.dataDir = folder.Path();
        return options;
    }
};

/// The finger circles over a half-solved grid, so the selection changes every few frames.
void BoardDrag(benchmark::State& state, bool newLayout) {
    Game game(newLayout, true);
    GlimSceneLoader::LoadGame();
    WordSeeker seeker(game.driver);
    for (int word = 0; word < 8; ++word) seeker.FindNext();

    const Vec2 middle = *game.driver.Locate("Grid");
    game.driver.Down(middle);
    game.driver.TakeStats();
    float angle = 0;
    for ([[maybe_unused]] auto _ : state) {
        angle += 0.1f;
        game.driver.Move(middle + 400.0f * Vec2(std::cos(angle), std::sin(0.7f * angle)));
    }

    const RunStats stats = game.driver.TakeStats();
    const double updateMs = stats.update.totalMs / stats.frames;
    state.counters["update_ms"] = updateMs;
    state.counters["draw_calls"] = stats.drawCalls;
    if (updateMs > kDragBudgetMs || stats.drawCalls > kMaxDrawCalls) state.SkipWithError("Over budget");
}

/// The first opening follows the menu, and the others a board.
void BoardOpening(benchmark::State& state, bool newLayout) {
    Game game(newLayout, false);
    game.driver.TakeStats();
    for ([[maybe_unused]] auto _ : state) {
        GlimSceneLoader::LoadGame();
        game.driver.RunFrame();
    }
    const double slowestMs = game.driver.TakeStats().update.maxMs;
    state.counters["slowest_ms"] = slowestMs;
    if (slowestMs > kOpeningBudgetMs) state.SkipWithError("Over budget");
}

BENCHMARK_CAPTURE(BoardDrag, standard, false)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BoardDrag, new_layout, true)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BoardOpening, standard, false)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BoardOpening, new_layout, true)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glimmora
