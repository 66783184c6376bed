#pragma once

#include <vector>

#include "engine/base/event.h"
#include "puzzle/grid/word_placement_data.h"

namespace glimmora {

struct Cell;

/// The tutorial's view of the board: which word it points at, and what the player may touch. Outside a
/// tutorial everything is allowed.
namespace WordTutorialModel {

inline Event<> TargetedWordChanged;

/// Begins to follow the boards; call it before the first one is loaded. Further calls change nothing.
void Listen();
/// Stops following them.
void Dispose();

/// Whether the grid takes touches. In a tutorial it does not until a step says so.
bool CanInteract();
void SetCanInteract(bool canInteract);
/// Whether a selection may begin or end on that cell.
bool CanSelectCell(const Cell& cell);

/// Unset when no word is targeted.
const WordPlacementData& TargetedWord();
bool ShouldPreventWordOtherThanTargeted();
void SetTargetedWord(WordPlacementData word, bool preventOther);

/// Whether a board of this scene has shown its grid.
bool IsReady();

// These throw `std::logic_error` when no board of this scene has generated a grid.

/// The screen position of the letter in that column and row.
Vec2 GridToWorld(int x, int y);
float WidthHighlight();
const std::vector<WordPlacementData>& WordPlacements();
const std::vector<int>& WordIDFound();
std::vector<int> WordIDHinted();

}  // namespace WordTutorialModel
}  // namespace glimmora
