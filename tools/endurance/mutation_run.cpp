#include <fmt/core.h>

#include "endurance/mutations.h"
#include "endurance/tools.h"
#include "endurance/watched_game.h"
#include "engine/platform/resources.h"

namespace glimmora {
namespace {

using Launch = void (*)(Circumstances, Dice&);

struct Kind {
    const char* name;
    /// One after the other, on the same data folder.
    std::vector<Launch> launches;
    /// The game may refuse to go on without its own files, with a message that names the file.
    bool isResource = false;
};

/// The seeds take them in turn.
const Kind kKinds[] = {{"saved records", {Mutations::Undamaged, Mutations::SavedRecords}},
                       {"word lists", {Mutations::WordList}, true},
                       {"level files", {Mutations::LevelFile}, true},
                       {"remote values", {Mutations::RemoteValues}},
                       // Overrides take their full effect at the next start.
                       {"sheets", {Mutations::Sheet, Mutations::Undamaged}}};

/// Returns whether the game played on.
bool PlayRound(const Round& round, const Kind& kind) {
    Dice dice(round.seed);
    Circumstances circumstances(round);
    circumstances.DrawDevice(dice);

    return std::ranges::all_of(kind.launches, [&](Launch launch) -> bool {
        Dice launchDice(dice.NextSeed());
        return round.Apart([&]() -> Json {
            try {
                launch(circumstances, launchDice);
                return true;
            } catch (const ResourceError& refusal) {
                if (!kind.isResource) throw;
                WatchedGame::Note(refusal.what());
                return false;
            }
        });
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
