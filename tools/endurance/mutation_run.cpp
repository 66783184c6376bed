#include <fmt/core.h>

#include "endurance/monkey.h"
#include "endurance/mutations.h"
#include "endurance/tools.h"
#include "engine/platform/resources.h"

namespace glimmora {
namespace {

constexpr int kEventsBeforeDamage = 150;

struct Kind {
    const char* name;
    void (*play)(Circumstances, Dice&);
    /// The game may refuse to go on without its own files, with a message that names the file.
    bool isResource = false;
};

/// The seeds take them in turn.
constexpr Kind kKinds[] = {{"saved records", Mutations::SavedRecords},
                           {"word lists", Mutations::WordList, true},
                           {"level files", Mutations::LevelFile, true},
                           {"remote values", Mutations::RemoteValues},
                           {"sheets", Mutations::Sheet}};

/// Leaves records of all sorts in the data folder.
Json PlayUndamaged(const Circumstances& circumstances, Dice dice) {
    WatchedGame game(circumstances);
    SaveAnyGame(dice);
    Monkey monkey(game, dice.NextSeed());
    monkey.ProveNotStuck();
    for (int event = 0; event < kEventsBeforeDamage && !game.HasQuit(); ++event) monkey.Act();
    return {};
}

/// Returns whether the game played on.
bool PlayRound(const Round& round, const Kind& kind) {
    Dice dice(round.seed);
    Circumstances circumstances(round);
    circumstances.DrawDevice(dice);
    if (kind.play == Mutations::SavedRecords) round.Apart([&] { return PlayUndamaged(circumstances, dice); });

    return round.Apart([&]() -> Json {
        try {
            kind.play(circumstances, dice);
            return true;
        } catch (const ResourceError& refusal) {
            if (!kind.isResource) throw;
            WatchedGame::Note(refusal.what());
            return false;
        }
    });
}

}  // namespace

bool RunMutations(const RoundOptions& options, int count) {
    struct Outcomes {
        int playedOn = 0;
        int refused = 0;
    };
    std::map<std::string, Outcomes> outcomes;
    const bool passed = PlayRounds(options, count, "mutate --count 1", [&](const Round& round) {
        const Kind& kind = kKinds[round.seed % std::size(kKinds)];
        ++(PlayRound(round, kind) ? outcomes[kind.name].playedOn : outcomes[kind.name].refused);
    });
    for (const auto& [name, outcome] : outcomes) {
        fmt::print("Damaged {}: played on {} times, stopped with a message {} times.\n", name,
                   outcome.playedOn, outcome.refused);
    }
    return passed;
}

}  // namespace glimmora
