/*
 * Plays quest levels through the driver as a player would. Winning a level first presses on to an
 * open board, then checks that it is the expected level, finds its words and checks that the
 * stored level has moved on. Calls must therefore follow the quest's order, each with the next
 * level.
 */
#include "benchmark/harness/quest_play.h"

#include <stdexcept>

#include <fmt/core.h>

#include "driver/word_seeker.h"
#include "engine/platform/prefs.h"
#include "puzzle/board/a_game_manager.h"
#include "puzzle/state/player_data.h"
#include "puzzle/state/static_data.h"
#include "puzzle/state/static_function.h"

namespace glimmora {
namespace {

constexpr double kSecondsBetweenLooks = 0.5;
constexpr int kMostLooks = 240;
/// What a player presses to get on, whichever comes up.
constexpr const char* kOnwardButtons[] = {"Agree", "Close", "Later", "Collect", "Next", "Continue", "Play"};

}  // namespace

ReturningPlayer::Start NewPlayerStart() {
    using namespace StaticFunction;
    // The record is written only when the start calls this, after its own default one under the
    // same key, which it replaces.
    return {.level = 1, .prepare = [] {
                Prefs::SetString("playerdata", PlayerData{.level = 1,
                                                          .coins = StartCoins,
                                                          .hints = StartHints,
                                                          .reveals = StartReveals,
                                                          .simplify = StartSimplify}
                                                   .ToJson());
            }};
}

void GetToBoard(Driver& player) {
    const auto isOpen = [] { return AGameManager::Instance && AGameManager::Instance->canHighLightWords(); };
    // Each failed wait allows one tap; the 241st throws, after 240 rounds of looking for a button.
    for (int look = 0; !player.WaitUntil(isOpen, kSecondsBetweenLooks); ++look) {
        if (look == kMostLooks) throw std::runtime_error("The next board does not come.");
        for (const char* name : kOnwardButtons) {
            const auto button = player.FindButton(name);
            // A button that is shown but cannot be pressed yet must not keep later names from
            // their turn.
            if (!button || !*button->pressable) continue;
            player.Tap(button->rect.Center());
            break;
        }
    }
}

void WinLevel(Driver& player, int level) {
    GetToBoard(player);
    if (StaticData::Level() != level) throw std::runtime_error(fmt::format("This is not level {}.", level));
    WordSeeker(player).FindAll();
    // Winning level 7 must leave the player at level 8.
    if (StaticData::playerData.level != level + 1)
        throw std::runtime_error(fmt::format("Level {} was not won.", level));
}

}  // namespace glimmora
