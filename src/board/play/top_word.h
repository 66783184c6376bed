#pragma once

#include "board/board_piece.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace glimmora {

/// The pill above the grid that spells the selection.
class TopWord : public BoardPiece {
public:
    using BoardPiece::BoardPiece;

    struct View {
        /// The pill, and on it a label as wide as the longest word may be.
        Ref<Image> topHighlight;
        Ref<Label> topWord;
    } view;

    void SetUp();
    /// A new selection begins, in this colour.
    void Begin(Color color);
    void Spell(std::string text);
    /// Shows the found word as the list spells it.
    void Accept(std::string word);
    /// Shakes the word, then takes it away.
    void Reject();

private:
    Routine BloopTopWord();
    Routine ShakeWrongWord();

    RoutineHandle _shake;
};

}  // namespace glimmora
