#pragma once

#include "board/play/word_bars.h"
#include "board/play/word_list.h"

namespace glimmora {

/// Marks words on the grid, for the hint and the reveal. A word gets at most one marker, which stays until it
/// is found.
class Hints : public BoardPiece {
public:
    Hints(Context context, LetterGrid& grid, WordBars& bars, WordList& list)
        : BoardPiece(context), _grid(grid), _bars(bars), _list(list) {}

    /// Whether letters that spell a word only by chance, over filler cells, may be marked.
    bool marksChanceOccurrences = false;

    /// The entries of the list that can still get a marker.
    int RemainingHintablePlacements() const;
    bool CanUseHintOrReveal() const { return RemainingHintablePlacements() > 0; }

    /// Marks the word of some entry, and returns that entry; null when none is left.
    WordPlacement* MarkListedWord(bool completeReveal);
    /// Marks the word if it has no marker and starts on that cell.
    bool HighLightIfWordHere(int word, IVec2 start, bool completeReveal);
    /// The word has been found.
    void RemoveMarker(int word);

private:
    bool MarkWord(int word, bool completeReveal);
    bool Spells(const WordCodes& codes, IVec2 start, IVec2 step) const;
    bool IsPathOnWordCells(IVec2 first, IVec2 last) const;

    LetterGrid& _grid;
    WordBars& _bars;
    WordList& _list;
};

}  // namespace glimmora
