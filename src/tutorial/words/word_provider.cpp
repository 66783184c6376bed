/*
 * Picks a word by walking the placements in order and skipping those that the hinted and found
 * lists rule out. The first that fits both type and direction is returned at once, while the first
 * that was merely allowed is remembered as a fallback. Both lists hold indices into the
 * placements, so all three must come from the same board.
 */
#include "tutorial/words/word_provider.h"

#include <algorithm>

#include "engine/base/log.h"

namespace glimmora {
namespace {

bool HasType(const WordPlacementData& word, WordPlacementType type) {
    switch (type) {
        case WordPlacementType::Horizontal: return word.h != 0 && word.v == 0;
        case WordPlacementType::Vertical: return word.h == 0 && word.v != 0;
        case WordPlacementType::Diagonal: return word.h != 0 && word.v != 0;
        case WordPlacementType::Any: break;
    }
    return true;
}

bool HasDirection(const WordPlacementData& word, WordPlacementType type, WordPlacementDirection direction) {
    if (direction == WordPlacementDirection::Any) return true;
    // A diagonal with h 1 and v -1 leads with 1 and so counts as forward. Asked for as type
    // Diagonal it is backward too, since that test looks at v.
    const int leadingStep = word.h != 0 ? word.h : word.v;
    if (direction == WordPlacementDirection::Forward) return leadingStep == 1;
    // Among diagonals, backwards means upwards.
    return (type == WordPlacementType::Diagonal ? word.v : leadingStep) == -1;
}

bool Holds(const std::vector<int>& indices, std::size_t index) {
    return std::ranges::find(indices, static_cast<int>(index)) != indices.end();
}

}  // namespace

WordPlacementData WordProvider::GetWordPlacementData(const std::vector<WordPlacementData>& placements,
                                                     const std::vector<int>& wordIDFound,
                                                     const std::vector<int>& wordHinted) const {
    const WordPlacementData* firstCandidate = nullptr;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        // With `onlyWordHinted` set and no hints given, each word is skipped and the call ends in
        // the throw.
        if ((onlyWordHinted && !Holds(wordHinted, i)) || (notFound && Holds(wordIDFound, i))) continue;
        const WordPlacementData& word = placements[i];
        if (HasType(word, type) && HasDirection(word, type, direction)) return word;
        if (!firstCandidate) firstCandidate = &word;
    }
    if (!firstCandidate) throw std::runtime_error("No word placements found");
    Log::Info("No word found, fallback to first word of the grid");
    return *firstCandidate;
}

}  // namespace glimmora
