#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "puzzle/grid/word_placement_data.h"

namespace glimmora {

/// The content of a hand-made level's file. The factory checks that it is consistent.
struct CustomLevelData {
    int rows = 0;
    int cols = 0;
    /// The text of each cell, row by row from the top.
    std::vector<std::vector<std::string>> boardCharacters;
    std::vector<WordPlacementData> wordPlacements;

    /// Throws when the text is not JSON, or a member is missing or of another type.
    static CustomLevelData FromJson(std::string_view text);

    /// For logs.
    std::string ToString() const;
};

}  // namespace glimmora
