#pragma once

#include "board/perks/hints.h"
#include "engine/ui/canvas.h"

namespace glimmora {

/// The board's own lesson, for a new player who does not get the guided tutorial: a hand shows the first two
/// words, and an overlay congratulates. Finding another word first ends it.
class FirstLevelTutorial : public BoardPiece {
public:
    FirstLevelTutorial(Context context, LetterGrid& grid, Hints& hints)
        : BoardPiece(context), _grid(grid), _hints(hints) {}

    struct View {
        /// Anchored to the top-left corner of the grid's frame, with its pivot at the fingertip.
        Ref<Image> tutoHand;
        /// The overlay's dimming image, and the group on the same object.
        Ref<Image> congratsTutorialContainer;
        Ref<CanvasGroup> congratsGroup;
        Ref<Label> wellDone;
        Ref<Label> yourTurn;
    } view;

    void SetUp();
    Routine LaunchTutorial();

private:
    int WordsFound() const { return static_cast<int>(_board._WordsIdxFound.size()); }
    /// Until any further word is found.
    Routine PointOut(int word);
    Routine Congratulate();

    LetterGrid& _grid;
    Hints& _hints;
};

}  // namespace glimmora
