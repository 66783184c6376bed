#pragma once

#include "driver/word_seeker.h"
#include "playthrough/playthrough.h"
#include "puzzle/state/player_data.h"

namespace glimmora {

class Board;

enum class ArtLayout { Standard, New };

/// Of either layout.
Board& OpenBoard();

/// The record of a player at that level, with what a new one owns.
PlayerData PlayerAt(int level);
/// The record as it is stored, which is what a restart would find.
PlayerData SavedPlayer();

/// Launches the game of a player who has finished the tutorial, as far as the menu.
void LaunchToMenu(Player& player, const PlayerData& record);

/// These skip the menu's buttons, and return when the board's intro has ended.
void OpenQuest(Player& player, int level);
void OpenGrid(Player& player, Mode mode, Difficulty difficulty, const std::string& theme = "animals");
/// After whatever has asked for a new board.
void WaitForNewBoard(Player& player);

/// A case that runs on both layouts. Instantiate its suite with `INSTANTIATE_ON_BOTH_LAYOUTS`.
class BoardPlaythrough : public Playthrough, public testing::WithParamInterface<ArtLayout> {
protected:
    BoardPlaythrough() { setup.newLayout = GetParam() == ArtLayout::New; }

    Player& Launch(const PlayerData& record);
    /// At the player's own level.
    Player& LaunchQuest(const PlayerData& record);
    std::string MenuScene() const { return setup.newLayout ? "MenuNewDA" : "Menu"; }
};

#define INSTANTIATE_ON_BOTH_LAYOUTS(Suite)                             \
    INSTANTIATE_TEST_SUITE_P(                                          \
        , Suite, testing::Values(ArtLayout::Standard, ArtLayout::New), \
        [](const auto& layout) { return layout.param == ArtLayout::New ? "New" : "Standard"; })

}  // namespace glimmora
