#include <csignal>
#include <ctime>

#include <fmt/core.h>

#include "endurance/monkey.h"
#include "endurance/tools.h"
#include "engine/platform/descriptor.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "engine/scene/scenes.h"
#include "puzzle/board/a_game_manager.h"
#include "puzzle/state/static_data.h"
#include "tutorial/flow/tutorial_model.h"

// A round plays the same game twice. The victim is killed, and tells only how many frames it finished. The
// witness plays on for one frame more, and tells what the player had after each of those two. The victim's
// next start must find the one or the other.

namespace glimmora {
namespace {

constexpr const char* kFramesName = "frames-finished";
constexpr int kLaunchFrames = 100;
constexpr int kMostFrames = 4000;
constexpr int kMostWords = 15;
constexpr int kMostFramesForAim = 12000;

Json Summarize(const PlayerData& player, const LevelProgressionData& progression) {
    return {{"level", player.level}, {"coins", player.coins}, {"foundWords", progression.foundWords}};
}

/// Throws for a record that cannot be read.
Json StoredProgress() {
    return Summarize(PlayerData::FromJson(Prefs::GetString("playerdata", "{}")),
                     LevelProgressionData::FromJson(Prefs::GetString("levelprogression", "{}")));
}

/// What the player sees, saved or not.
Json LiveProgress() {
    const bool isLoaded = StaticData::playerData.level > 0;
    return isLoaded ? Summarize(StaticData::playerData, StaticData::levelProgression) : StoredProgress();
}

/// The system sends it, wherever in a frame the game then is.
void SendKillIn(long microseconds) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    timer_t timer{};
    const itimerspec delay{.it_value = {.tv_nsec = microseconds * 1000}};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &delay, nullptr) != 0) {
        throw std::system_error(errno, std::generic_category(), "Setting a timer");
    }
}

/// Plays until `goesOn` says otherwise or the game quits.
void Play(WatchedGame& game, std::uint64_t seed, const std::function<bool()>& goesOn) {
    Monkey monkey(game, seed);
    while (goesOn() && !game.HasQuit()) monkey.Act();
}

void BeVictim(const Circumstances& circumstances, Dice dice) {
    WatchedGame game(circumstances);
    // Half of the kills are aimed at a frame that has a found word to save.
    const bool isAimed = dice.OneIn(2);
    const int lastFrame =
        isAimed ? kMostFramesForAim : dice.Between(1, dice.OneOf({kLaunchFrames, kMostFrames, kMostFrames}));
    int wordsLeft = isAimed ? dice.Between(1, kMostWords) : -1;
    const int microseconds = dice.Between(1, dice.OneOf({100, 300, 1500}));
    AGameManager::WordFound.Subscribe(game, [&](const WordPlacementData& /*word*/) {
        if (--wordsLeft == 0) SendKillIn(microseconds);
    });

    // One byte for each, so that the count is never half written.
    const Descriptor frames(circumstances.dataDir / kFramesName, O_WRONLY | O_CREAT);
    game.watcher = [&] {
        if (write(frames.Number(), ".", 1) != 1) throw std::runtime_error("The frames cannot be counted.");
        if (Clock::Frame() == lastFrame) SendKillIn(microseconds);
    };
    Play(game, circumstances.seed, [] { return true; });
    raise(SIGKILL);
}

Json BeWitness(const Circumstances& circumstances, long framesFinished) {
    WatchedGame game(circumstances);
    Json candidates = Json::array();
    game.watcher = [&] {
        const long beyond = Clock::Frame() - framesFinished;
        if (beyond == 0 || beyond == 1) candidates.push_back(LiveProgress());
    };
    game.watcher();
    Play(game, circumstances.seed, [&] { return candidates.size() < 2; });
    return candidates;
}

Json StartAgain(const Circumstances& circumstances, const Json& candidates) {
    WatchedGame game(circumstances);
    const Json stored = StoredProgress();
    if (stored != candidates.front() && stored != candidates.back()) {
        throw std::runtime_error(
            fmt::format("Saved is {}, and not one of {}.", stored.dump(), candidates.dump()));
    }

    // A player who has not finished the tutorial may be sent back to its start.
    const bool mustKeep = TutorialModel::IsTutorialFinished(kFtue);
    game.watcher = [&, isChecked = false]() mutable {
        if (StaticData::playerData.level == 0 || std::exchange(isChecked, true)) return;
        if (mustKeep && LiveProgress() != stored)
            game.Fail("The launch has changed it to " + LiveProgress().dump());
    };
    Monkey(game, circumstances.seed).ProveNotStuck();
    return {};
}

/// Returns whether the frame that was cut short had something new to save.
bool PlayRound(const Round& round) {
    Dice dice(round.seed);
    Circumstances victim(round);
    victim.DrawDevice(dice);
    if (!dice.OneIn(6)) {
        round.Apart([&] {
            const WatchedGame game(victim);
            SaveAnyGame(dice);
            return Json();
        });
    }
    Circumstances witness = victim;
    witness.dataDir /= "witness";
    std::filesystem::create_directories(victim.DataFolder());
    std::filesystem::create_directories(witness.dataDir);
    std::filesystem::copy(victim.DataFolder(), witness.DataFolder(),
                          std::filesystem::copy_options::recursive);

    round.ApartUntilKilled([&] { BeVictim(victim, dice); });
    const long frames = std::ssize(Files::Read(round.folder / kFramesName).value());
    const Json candidates = round.Apart([&] { return BeWitness(witness, frames); });
    round.Apart([&] { return StartAgain(victim, candidates); });
    return candidates.front() != candidates.back();
}

}  // namespace

bool RunKills(const RoundOptions& options, int count) {
    int duringChange = 0;
    const bool passed = PlayRounds(options, count, "kills --count 1",
                                   [&](const Round& round) { duringChange += PlayRound(round); });
    fmt::print("{} kills fell in a frame that changed the level, the coins or the found words.\n",
               duringChange);
    return passed;
}

}  // namespace glimmora
