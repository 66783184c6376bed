// The most memory that the process holds on a tour of the game, in a real window and with sound. The software
// GL driver and its textures are part of it.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "benchmark/harness/figures.h"
#include "benchmark/harness/returning_player.h"
#include "benchmark/harness/virtual_desktop.h"
#include "driver/word_seeker.h"
#include "engine/platform/locale.h"
#include "meta/designs/background.h"

namespace glimmora {
namespace {

// The system keeps a high-water mark for the whole process, which never falls, so the reading
// covers everything since the process began, the start of the engine included.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives the mark in units of 1024 bytes, while the limit is in millions of bytes: a mark
    // of 200,000 comes to 204.8 MB, which is over the limit of 200.
    return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

void BrowseList(ReturningPlayer& player, std::string_view entry, std::string_view exit) {
    player.Press(entry);
    player.Scroll(8);
    player.Press(exit);
}

void SpinWheel(ReturningPlayer& player) {
    for (const char* button : {"OpenWheel", "FreeSpin", "Collect", "CloseWheel"}) player.Press(button);
}

// Ends by opening the menu, from which the tour goes on to its next board or list.
void PlayBoard(ReturningPlayer& player, int design, bool toTheEnd) {
    Background::Choose(design);
    player.OpenProBoard();
    WordSeeker seeker(player);
    if (toTheEnd) {
        seeker.FindAll();
        // The results.
        player.Wait(3);
    } else {
        seeker.FindNext();
    }
    player.OpenMenu();
    player.Wait(1);
}

void Tour(benchmark::State& state, const char* language, bool newLayout) {
    // The folder and the desktop are declared before the player, so that they outlive it.
    const TempFolder folder;
    const VirtualDesktop desktop;
    Locale::SetCulture(language);
    ReturningPlayer player(folder.Path(), {.newLayout = newLayout, .window = true});
    for ([[maybe_unused]] auto _ : state) {
        BrowseList(player, "Themes", "Back");
        BrowseList(player, "OpenDesigns", "Close");
        SpinWheel(player);
        // The boards follow one another in one process, so whatever one of them leaves in memory
        // counts toward the peak of the next.
        for (const int design : {0, 36}) PlayBoard(player, design, true);
        for (const int design : {7, 22, 61}) PlayBoard(player, design, false);
        BrowseList(player, "OpenDesigns", "Close");
    }
    Figures::Check("peak resident memory", PeakMegabytes(), 200, "MB");
}

BENCHMARK_CAPTURE(Tour, standard_japanese, "ja", false)->Iterations(1);
BENCHMARK_CAPTURE(Tour, new_layout_english, "en", true)->Iterations(1);

}  // namespace
}  // namespace glimmora
