// What the board costs on its largest grid: a frame during a drag, and the frame that opens it.

#include <benchmark/benchmark.h>

#include "benchmark/harness/bare_loop.h"
#include "benchmark/harness/figures.h"
#include "benchmark/harness/returning_player.h"
#include "benchmark/harness/stopwatch.h"
#include "driver/word_seeker.h"
#include "meta/designs/background.h"
#include "support/engine_test.h"

namespace glimmora {
namespace {

/// The finger circles over a half-solved grid. The game and the bare loop take turns, so that whatever else
/// the machine is doing slows both alike. A frame that the game does not draw counts for neither.
void BoardDrag(benchmark::State& state, bool newLayout) {
    const TempFolder folder;
    ReturningPlayer player(folder.Path(), {.newLayout = newLayout, .render = true});
    player.OpenProBoard();
    WordSeeker seeker(player);
    for (int word = 0; word < 8; ++word) seeker.FindNext();
    const BareLoop bareLoop;

    const Vec2 middle = player.Locate("Grid").value();
    player.Down(middle);
    player.TakeStats();
    float angle = 0;
    double updateMs = 0;
    double renderMs = 0;
    double bareMs = 0;
    int drawnFrames = 0;
    int drawCalls = 0;
    for ([[maybe_unused]] auto _ : state) {
        angle += 0.1f;
        player.Move(middle + 400.0f * Vec2(std::cos(angle), std::sin(0.7f * angle)));
        const RunStats frame = player.TakeStats();
        updateMs += frame.update.totalMs;
        if (frame.drawCalls == 0) continue;

        ++drawnFrames;
        drawCalls = std::max(drawCalls, frame.drawCalls);
        renderMs += frame.render.totalMs;
        const Stopwatch stopwatch;
        bareLoop.DrawFrame();
        bareMs += stopwatch.Ms();
    }

    Figures::Check("mean update", updateMs / static_cast<double>(state.iterations()), 0.5, "ms");
    Figures::Check("draw calls", drawCalls, 12);
    Figures::Note("mean render", renderMs / drawnFrames, "ms");
    Figures::Note("mean of the bare loop", bareMs / drawnFrames, "ms");
    Figures::Check("render against the bare loop", renderMs / bareMs, 2, "x");
}

/// From the menu, each time with a design that has not been drawn yet.
void BoardOpening(benchmark::State& state, bool newLayout) {
    const TempFolder folder;
    ReturningPlayer player(folder.Path(), {.newLayout = newLayout, .render = true});
    player.TakeStats();
    int design = 0;
    for ([[maybe_unused]] auto _ : state) {
        Background::Choose(++design);
        player.OpenProBoard();
        player.Wait(0.5);
        player.OpenMenu();
    }
    const RunStats stats = player.TakeStats();
    Figures::Check("slowest update", stats.update.maxMs, 33, "ms");
    Figures::Note("slowest render", stats.render.maxMs, "ms");
}

BENCHMARK_CAPTURE(BoardDrag, standard, false)->Iterations(600);
BENCHMARK_CAPTURE(BoardDrag, new_layout, true)->Iterations(600);
BENCHMARK_CAPTURE(BoardOpening, standard, false)->Iterations(10);
BENCHMARK_CAPTURE(BoardOpening, new_layout, true)->Iterations(10);

}  // namespace
}  // namespace glimmora
