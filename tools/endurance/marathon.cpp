/*
 * Plays a run of consecutive levels in one game and fails if objects or heap grow along the way.
 * RunMarathon checks the range and starts a single round, in which PlayMarathon saves a game at
 * the first level and calls WinLevel once per level. WinLevel reaches the board, measures, and
 * only then finds the words, so the footprints come from the same moment of every level. CheckFlat
 * gets those that follow the settling levels and compares the early ones with the late ones.
 */
#include <span>

#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>

#include "driver/word_seeker.h"
#include "endurance/footprint.h"
#include "endurance/tools.h"
#include "endurance/watched_game.h"
#include "engine/scene/scenes.h"
#include "puzzle/board/a_game_manager.h"
#include "puzzle/state/static_data.h"

/// The sanitizers replace the allocator, and then only they know. Null without one.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();  // NOLINT

namespace glimmora {
namespace {

constexpr double kSecondsBetweenLooks = 0.5;
constexpr int kMostLooks = 240;
/// What a player presses to get on, whichever comes up.
constexpr const char* kOnwardButtons[] = {"Agree", "Close", "Later", "Collect", "Next", "Continue", "Play"};

Footprint Measure(const WatchedGame& game, int level) {
    const struct mallinfo2 heap = mallinfo2();
    // The weak symbol's address is null without a sanitizer, so it is tested before the call.
    // glibc counts blocks that it maps directly in hblkhd and not in uordblks, hence the sum.
    const std::size_t bytes = __sanitizer_get_current_allocated_bytes
                                  ? __sanitizer_get_current_allocated_bytes()
                                  : heap.uordblks + heap.hblkhd;
    const std::size_t idle = game.IdleTextureBytes();
    const Footprint footprint{Scenes::ObjectCount(), CountedKilobytes(bytes, idle)};
    WatchedGame::Note(
        fmt::format("level {}: {} objects, {} KB of heap, {} KB of it in idle textures, {} KB counted", level,
                    footprint.objects, bytes / 1024, idle / 1024, footprint.heapKilobytes));
    return footprint;
}

void GetToBoard(WatchedGame& game) {
    const auto isOpen = [] { return AGameManager::Instance && AGameManager::Instance->canHighLightWords(); };
    for (int look = 0; !game.WaitUntil(isOpen, kSecondsBetweenLooks); ++look) {
        if (look == kMostLooks) game.Fail("The next board does not come.");
        // The order is a priority: the first pressable name wins, so a dialog's Close goes before
        // Play. There is one press per look, as the tap may change what is on the screen.
        for (const char* name : kOnwardButtons) {
            const auto button = game.FindButton(name);
            if (!button || !*button->pressable) continue;
            WatchedGame::Note("press " + button->path);
            game.Tap(button->rect.Center());
            break;
        }
    }
}

Footprint WinLevel(WatchedGame& game, int level, bool draws) {
    GetToBoard(game);
    if (StaticData::Level() != level) game.Fail(fmt::format("This is not level {}.", level));
    if (draws) game.Draw();
    const Footprint footprint = Measure(game, level);

    WordSeeker(game).FindAll();
    if (StaticData::playerData.level != level + 1) game.Fail(fmt::format("Level {} was not won.", level));
    if (draws) {
        game.Wait(4);
        game.Draw();
    }
    return footprint;
}

void CheckFlat(std::span<const Footprint> settled) {
    const Stretches stretches = CompareStretches(settled);
    rusage usage{};
    // ru_maxrss is the peak of the process so far, so it also covers the settling levels. It is
    // reported but not compared.
    getrusage(RUSAGE_SELF, &usage);
    fmt::print(
        "From the first {0} measured levels to the last {0}: {1} to {2} objects, {3} to {4} KB of heap "
        "besides "
        "idle textures. At most {5} KB resident.\n",
        stretches.length, stretches.early.objects, stretches.late.objects, stretches.early.heapKilobytes,
        stretches.late.heapKilobytes, usage.ru_maxrss);
    // Flushed ahead of the throw, so that the figures are out before the failure.
    std::fflush(stdout);
    if (const char* growth = FindGrowth(stretches)) throw std::runtime_error(growth);
}

Json PlayMarathon(const Round& round, const MarathonOptions& marathon) {
    Circumstances circumstances(round);
    circumstances.language = marathon.language;
    circumstances.newLayout = marathon.newLayout;
    WatchedGame game(circumstances);
    // Saved once; later levels come from winning the one before, which WinLevel checks before and
    // after play.
    SaveGameAt(marathon.first);

    std::vector<Footprint> footprints;
    for (int level = marathon.first; level <= marathon.last; ++level) {
        footprints.push_back(WinLevel(game, level, marathon.draws));
    }
    fmt::print("Won levels {} to {} in {} frames.\n", marathon.first, marathon.last, Clock::Frame());
    CheckFlat(std::span(footprints).subspan(marathon.settle));
    return {};
}

}  // namespace

bool RunMarathon(const RoundOptions& options, const MarathonOptions& marathon) {
    // PlayMarathon measures last - first + 1 levels and skips settle of them. First 1, last 10 and
    // settle 8 pass, as 9 > 8, and leave two footprints, one early and one late. Settle 9 would
    // leave one, with nothing to compare it to.
    if (marathon.last - marathon.first <= marathon.settle) {
        throw std::invalid_argument("At least two levels must follow those of --settle.");
    }
    const std::string command =
        fmt::format("marathon --first {} --last {} --settle {} --language {}{}{}", marathon.first,
                    marathon.last, marathon.settle, marathon.language,
                    marathon.newLayout ? " --new-layout" : "", marathon.draws ? " --draw" : "");
    return PlayRounds(options, 1, command, [&](const Round& round) {
        round.Apart([&] { return PlayMarathon(round, marathon); });
    });
}

}  // namespace glimmora
