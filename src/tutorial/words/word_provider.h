#pragma once

#include <array>
#include <vector>

#include "puzzle/grid/word_placement_data.h"

namespace glimmora {

enum class WordPlacementType { Any, Horizontal, Vertical, Diagonal };
constexpr auto EnumNames(WordPlacementType) {
    return std::array{"Any", "Horizontal", "Vertical", "Diagonal"};
}

enum class WordPlacementDirection { Any, Forward, Backward };
constexpr auto EnumNames(WordPlacementDirection) {
    return std::array{"Any", "Forward", "Backward"};
}

/// Says which word of a grid a step is about.
struct WordProvider {
    WordPlacementType type = WordPlacementType::Any;
    WordPlacementDirection direction = WordPlacementDirection::Any;
    bool onlyWordHinted = false;
    bool notFound = true;

    /// The first candidate of that type and direction, or else the first candidate. Throws
    /// `std::runtime_error` when there is no candidate.
    WordPlacementData GetWordPlacementData(const std::vector<WordPlacementData>& placements,
                                           const std::vector<int>& wordIDFound,
                                           const std::vector<int>& wordHinted) const;
};

}  // namespace glimmora
