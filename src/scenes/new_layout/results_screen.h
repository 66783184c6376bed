#pragma once

#include "meta/results/win_screen.h"
#include "scenes/new_layout/flat_kit.h"

// Both start hidden, and `parent` covers the screen. Their buttons are for the board to wire.
namespace glimmora::flat {

struct ResultsParts {
    WinScreen& screen;
    /// The coin beside the amount won, and that amount.
    Image& coin;
    Label& coinsWon;
    /// The ad that multiplies the coins. Its label is for the extra coins.
    kit::ButtonParts reward;
    /// Labelled for the mode being played.
    kit::ButtonParts next;
};

ResultsParts AddResultsScreen(SceneObject& parent);

struct NewDesignParts {
    Popup& popup;
    Button& collect;
};

/// Presents the design that the player has just won.
NewDesignParts AddNewDesignPopup(SceneObject& parent);

}  // namespace glimmora::flat
