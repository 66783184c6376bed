/*
 * Sends the Monkey through the lives of several players and sums up what it met. RunMonkey splits
 * the events into rounds, PlayRound splits a round into launches that carry on one player's device
 * and clock, and PlayLaunch plays one of them inside round.Apart. A launch hands back its counts
 * as Json, and Tally::Add reads them by the same keys, so the two must change together.
 */
#include <set>

#include <fmt/core.h>

#include "endurance/monkey.h"
#include "endurance/tools.h"
#include "puzzle/board/a_game_manager.h"
#include "puzzle/state/static_data.h"

namespace glimmora {
namespace {

/// A round is one player's life, of several launches. It is short enough to replay in seconds.
constexpr int kEventsPerRound = 2000;
constexpr int kMostEventsPerLaunch = 900;
constexpr int kEventsPerWayOut = 250;

struct Tally {
    long events = 0;
    long frames = 0;
    int launches = 0;
    int waysOut = 0;
    std::map<std::string, int> gridsEnded;
    std::set<std::string> buttons;

    void Add(const Json& launch) {
        ++launches;
        events += launch["events"].get<long>();
        frames += launch["frames"].get<long>();
        waysOut += launch["waysOut"].get<int>();
        for (const Json& mode : launch["gridsEnded"]) ++gridsEnded[mode];
        for (const auto& press : launch["presses"].items()) buttons.insert(press.key());
    }
};

/// Notes the mode of each grid that is won or lost.
std::function<void()> GridCounter(Json& modes) {
    // Notes the change from running to ended, so a finished board that stays for many frames
    // counts once. It refers to modes, which must outlive the calls of the watcher.
    return [&modes, hadEnded = false]() mutable {
        const bool hasEnded = AGameManager::Instance && AGameManager::Instance->gameFinished;
        if (std::exchange(hadEnded, hasEnded) || !hasEnded) return;
        modes.push_back(
            std::array{"none", "quest", "theme", "free", "daily"}.at(static_cast<int>(StaticData::mode)));
    };
}

Json PlayLaunch(const Circumstances& circumstances, bool startsFromSave, int mostEvents) {
    Dice dice(circumstances.seed);
    WatchedGame game(circumstances);
    if (startsFromSave) SaveAnyGame(dice);
    if (dice.OneIn(6)) PermitConsole();
    Json gridsEnded = Json::array();
    game.watcher = GridCounter(gridsEnded);

    Monkey monkey(game, dice.NextSeed());
    int events = 0;
    int waysOut = 0;
    for (; events < mostEvents && !game.HasQuit(); ++events) {
        monkey.Act();
        if (!dice.OneIn(kEventsPerWayOut)) continue;
        monkey.ProveNotStuck();
        ++waysOut;
    }
    return {{"events", events},
            {"frames", Clock::Frame()},
            {"waysOut", waysOut},
            {"gridsEnded", gridsEnded},
            {"presses", monkey.Presses()}};
}

void PlayRound(const Round& round, int events, Tally& tally) {
    Dice dice(round.seed);
    Circumstances device(round);
    device.DrawDevice(dice);
    bool startsFromSave = !dice.OneIn(4);

    // A launch can quit early, so the events played decide and not those asked for. Only the first
    // launch may start from a save made for it; the later ones go on with what it left.
    for (const long end = tally.events + events; tally.events < end; startsFromSave = false) {
        // Now and then the saved game meets another device.
        if (dice.OneIn(5)) device.DrawDevice(dice);
        device.now += std::chrono::hours(dice.OneOf({0, 1, 12, 24, 24 * 8, -30}));
        device.seed = dice.NextSeed();
        // Troubles are drawn on a copy and last for one launch, while the device and its clock
        // carry over.
        Circumstances launch = device;
        launch.DrawTroubles(dice);

        const int length =
            std::min(dice.Between(1, kMostEventsPerLaunch), static_cast<int>(end - tally.events));
        tally.Add(round.Apart([&] { return PlayLaunch(launch, startsFromSave, length); }));
    }
}

}  // namespace

bool RunMonkey(const RoundOptions& options, int events) {
    // Rounds up: 4500 events make 4499 / 2000 + 1 = 3 rounds. Each has the full 2000, so that the
    // command below, with --events 2000, stands for exactly one round: 1999 / 2000 + 1 = 1.
    const int rounds = (events - 1) / kEventsPerRound + 1;
    const int eventsEach = std::min(events, kEventsPerRound);
    Tally tally;
    const bool passed = PlayRounds(options, rounds, fmt::format("monkey --events {}", eventsEach),
                                   [&](const Round& round) { PlayRound(round, eventsEach, tally); });

    fmt::print("{} events in {} launches and {} frames; {} ways out found; {} different buttons pressed.\n",
               tally.events, tally.launches, tally.frames, tally.waysOut, tally.buttons.size());
    for (const auto& [mode, count] : tally.gridsEnded)
        fmt::print("{} {} grids played to their end.\n", count, mode);
    return passed;
}

}  // namespace glimmora
