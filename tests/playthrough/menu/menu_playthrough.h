#pragma once

#include "playthrough/playthrough.h"
#include "puzzle/state/player_data.h"

namespace glimmora {

/// A returning player in the menu. The parameter is the layout: true for the new one.
class MenuPlaythrough : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    MenuPlaythrough() { setup.newLayout = GetParam(); }

    /// Starts a run with `record` saved, and waits for the menu.
    Player& StartInMenu();
    /// The same for a player that has not run a frame yet.
    void Launch(Player& player) const;

    void WaitForMenu(Player& player) const { player.WaitForScene(GetParam() ? "MenuNewDA" : "Menu"); }
    void WaitForBoard(Player& player) const { player.WaitForScene(GetParam() ? "BoardNewDA" : "Board2"); }
    /// Gives up the grid and returns to the menu.
    void LeaveBoard(Player& player) const;

    /// Drags the open list until that button can be pressed.
    static void ScrollTo(Player& player, std::string_view button);
    static PlayerData SavedRecord();

    PlayerData record{.level = 12, .coins = 300};
};

}  // namespace glimmora

#define GLIMMORA_ON_BOTH_LAYOUTS(suite)                \
    INSTANTIATE_TEST_SUITE_P(, suite, testing::Bool(), \
                             [](const auto& layout) { return layout.param ? "NewLayout" : "Standard"; })
