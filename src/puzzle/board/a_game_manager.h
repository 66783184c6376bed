#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "puzzle/board/cell.h"
#include "puzzle/grid/word_grid.h"
#include "puzzle/state/game_kinds.h"

namespace glimmora {

class Label;
struct WordPlacement;

/// Base of the boards, and all that the tutorial and the menus know of one: the grid in play, what has been
/// found in it, and the events that tell what happens.
///
/// The five grids have one size and turn together with a half turn. The word lists share one index, and the
/// placements keep the orientation in which the grid was generated.
class AGameManager : public Component {
public:
    /// The newest board; empty once it is gone.
    static inline Ref<AGameManager> Instance;

    /// The hint has marked the word of this entry; its count is not lowered yet.
    static inline Event<WordPlacement&> WordHinted;
    /// Raised before the word is added to `_WordsIdxFound`.
    static inline Event<WordPlacementData> WordFound;
    /// A half turn has ended.
    static inline Event<> GridRotated;
    /// The intro has shown every letter.
    static inline Event<AGameManager&> GridGenerated;
    static inline Event<Perk> PerkChanged;

    static void TriggerWordHinted(WordPlacement& entry) { WordHinted.Raise(entry); }
    static void TriggerWordFound(const WordPlacementData& word) { WordFound.Raise(word); }
    static void TriggerGridRotated() { GridRotated.Raise(); }
    static void TriggerGridGenerated(AGameManager& board) { GridGenerated.Raise(board); }
    static void TriggerPerkChanged(Perk perk) { PerkChanged.Raise(perk); }

    /// The text of the daily countdown, on a board that leaves showing it to the header.
    virtual std::string GetTimer() const { return {}; }
    virtual void Win() {}
    virtual void TimeOutDailyPuzzle() {}
    /// Applies the chosen design.
    virtual void SetBackground() {}

    /// Whether a touch may select: only on a running grid with nothing over it.
    bool canHighLightWords() const;
    /// Keeps selection off until the holder releases it or is gone. Holding twice counts as once.
    void HoldSelection(const Owner& holder);
    void ReleaseSelection(const Owner& holder);

    /// Takes over the size, letters and words of a new grid.
    void SetGrid(WordGrid grid);
    /// The screen position of the letter that is now in that column and row.
    Vec2 GridToWorld(int x, int y) const;

    /// How many of a perk one purchase with coins gives, and how many one rewarded ad.
    int AmountPurchased(Perk perk) const;
    int AmountRewarded(Perk perk) const;

    /// From the board's creation until its intro has shown every letter.
    bool generating = false;
    /// The grid is won or lost.
    bool gameFinished = false;

    /// The number of columns and of rows.
    int _X = 0;
    int _Y = 0;
    /// The letter code of each cell, and the text that it shows.
    Grid<int> _Grid;
    Grid<std::string> _GridLetters;
    Grid<Cell> _Cells;
    Grid<Ref<Label>> _Letters;
    /// The white copies of the letters, drawn over the selection bars.
    Grid<Ref<Label>> _LettersDynamic;

    std::vector<WordCodes> _Words;
    std::vector<std::string> _WordStrings;
    std::vector<WordPlacementData> _WordPlacementDatas;
    /// Word indices in the order found, restored ones first.
    std::vector<int> _WordsIdxFound;
    /// The marker that a hint or a reveal drew, by word index.
    std::map<int, Ref<SceneObject>> hintedWords;

    /// The thickness of a selection bar.
    float widthHighLight = 0;
    /// The curves of popping in and of sliding in.
    Curve bloopAC;
    Curve bloopZeroAC;

    int hint_amount_purchase = 5;
    int hint_amount_rewarded = 1;
    int reveal_amount_purchase = 5;
    int reveal_amount_rewarded = 1;
    int simplify_amount_purchase = 5;
    int simplify_amount_rewarded = 1;
    /// What the rewarded ad of the results multiplies the grid's coins by.
    int rewarded_coin_multiplier = 3;

protected:
    AGameManager() = default;

    /// Sets `Instance` and `generating`; a board's own creation step starts with it.
    void OnCreate() override;

private:
    std::vector<Owner> _selectionHolders;
};

}  // namespace glimmora
