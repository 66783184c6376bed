#pragma once

#include "board/board_piece.h"
#include "meta/popups/panel.h"

namespace glimmora {

/// Every way off the board. None waits for the interstitial that it may ask for.
class Exits : public BoardPiece {
public:
    using BoardPiece::BoardPiece;

    struct View {
        Ref<Panel> quitContainer;
        /// The levels to come. No control opens it at present.
        Ref<Panel> questList;
    } view;

    /// Saves and leaves a quest or theme grid; asks first in the other modes. It does nothing
    /// during a tutorial.
    void BackBtn();
    void ToggleQuitContainer();
    void QuitGame();
    /// From a theme grid straight to the theme list.
    void ThreeDotsBtn();
    void CloseQuestList();

    /// From the results: to the next grid, or to the menu after a daily puzzle.
    void NextBtn();
    /// From a lost daily puzzle.
    void LostMenu();
    void LostRetry();
};

}  // namespace glimmora
