#pragma once

#include <string>

#include "puzzle/state/game_kinds.h"

namespace glimmora {

/// What the chosen game asks of the generator.
struct GridPlan {
    int rows = 0;
    int wordTarget = 17;
    /// Empty for the words without one.
    std::string category;
};

/// For the mode, difficulty, theme and level of `StaticData`.
GridPlan PlanGrid(int rowsWithoutMode);

/// Tells the analytics which kind of game is opening.
void ReportModeOpened();

/// "Easy", "Medium", "Hard" or "Pro" in every language, for the analytics.
std::string NameOf(Difficulty difficulty);

}  // namespace glimmora
