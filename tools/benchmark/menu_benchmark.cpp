// The slowest frame of opening and scrolling the menu's long lists.

#include <benchmark/benchmark.h>

#include "benchmark/harness/figures.h"
#include "benchmark/harness/returning_player.h"
#include "support/engine_test.h"

namespace glimmora {
namespace {

void MenuList(benchmark::State& state, const char* entry, bool newLayout) {
    const TempFolder folder;
    ReturningPlayer player(folder.Path(), {.newLayout = newLayout, .render = true});
    // Drops the figures of the start, so that the maxima taken below cover only the opening and
    // the scrolling.
    player.TakeStats();
    for ([[maybe_unused]] auto _ : state) {
        // Nothing closes the list afterwards, so a second iteration would press the entry with the
        // list still open.
        player.Press(entry);
        player.Scroll(8);
    }
    const RunStats stats = player.TakeStats();
    Figures::Check("slowest update", stats.update.maxMs, 33, "ms");
    // Given no limit, unlike the slowest update, which is held to 33 ms.
    Figures::Note("slowest render", stats.render.maxMs, "ms");
}

BENCHMARK_CAPTURE(MenuList, themes, "Themes", false)->Iterations(1);
BENCHMARK_CAPTURE(MenuList, designs, "OpenDesigns", false)->Iterations(1);
BENCHMARK_CAPTURE(MenuList, new_themes, "Themes", true)->Iterations(1);
BENCHMARK_CAPTURE(MenuList, new_designs, "OpenDesigns", true)->Iterations(1);

}  // namespace
}  // namespace glimmora
