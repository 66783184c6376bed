#pragma once

#include "board/board.h"
#include "scenes/kit/buttons.h"

// What the scenes of both boards are made of. Each maker wires its objects to the board. `unit` is how many
// of the canvas's units make one of the standard canvas.
namespace glimmora {

/// Gives a new board its curves, and puts the grid generator beside it.
void PrepareBoard(Board& board);

/// The grid with its bars and the tutorial's hand. The board sizes it.
SceneObject& AddLetterGrid(SceneObject& parent, Board& board, const kit::Place& place, float unit = 1);
/// On a narrow screen a coin counter reaches into the titles, so they vanish while it is shown. The daily
/// countdown is short enough to stay.
void YieldToCounter(SceneObject& titles, SceneObject& counter, float unit = 1);
void AddTopWord(SceneObject& parent, Board& board, float fromTop, float textSize);
void AddPraise(SceneObject& parent, Board& board, const kit::Place& place, float unit = 1);
/// The entries, without shadows.
SceneObject& AddWordList(SceneObject& parent, Board& board, const kit::Place& place, float textSize);

struct PerkRow {
    SceneObject& root;
    kit::ButtonParts hint;
    kit::ButtonParts reveal;
    kit::ButtonParts simplify;
    kit::ButtonParts rotate;
};
/// The four round buttons, which close ranks when an A/B switch hides one.
PerkRow AddPerkRow(SceneObject& parent, Board& board, const kit::Place& place, float side, bool flat = false);
/// The bubble with a tip, which points down at the hint button or up at it.
void AddHintTip(const PerkRow& perks, Board& board, bool above, float unit = 1);

/// The overlay that ends the built-in tutorial.
void AddCongratulations(SceneObject& canvas, Board& board, float unit = 1);

/// Fills a dialog with the player's next quest levels and their themes, and wires it to the board.
void AddQuestList(Panel& dialog, SceneObject& body, Button& close, Board& board, float unit = 1);

struct GiftTexts {
    Label& congratulations;
    Label& tapToContinue;
};
/// The gift's bar on the results, and its overlay on the canvas.
GiftTexts AddGift(SceneObject& results, SceneObject& canvas, Board& board, const kit::Place& barPlace);

}  // namespace glimmora
