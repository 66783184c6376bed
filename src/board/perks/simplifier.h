#pragma once

#include "board/play/letter_grid.h"
#include "engine/animation/tween.h"

namespace glimmora {

/// The simplify perk: sends a few letters that belong to no word flying off the grid. Their codes stay, so a
/// word that ran over them by chance still matches.
class Simplifier : public BoardPiece {
public:
    Simplifier(Context context, LetterGrid& grid) : BoardPiece(context), _grid(grid) {}

    /// How many letters go from a grid of so many cells: 5 on the smallest, 10 on the largest.
    static int ComputeRemovalCount(int cells, int available);

    bool CanUseSimplify() const { return !BuildSafeCandidates().empty(); }
    /// Returns whether there was any letter to remove.
    bool Simplify();

private:
    std::vector<IVec2> BuildSafeCandidates() const;
    void SendOff(IVec2 cell, const Sequence& flights, float delay);

    LetterGrid& _grid;
};

}  // namespace glimmora
