/*
 * Finds the word that a path of cells spells, by comparing letter codes rather than placements,
 * and shuffles the word list.
 */
#include "board/play/word_matching.h"

#include "engine/base/random.h"

namespace glimmora {

// An index beyond the list simply has no match, which WordList::Strike relies on.
bool IsFound(const AGameManager& board, int word) {
    return std::ranges::count(board._WordsIdxFound, word) > 0;
}

bool WordMatchWord(std::span<const int> path, std::span<const int> word) {
    // Both comparisons also require equal lengths, so a part of a word does not match.
    return std::ranges::equal(path, word) || std::equal(path.begin(), path.end(), word.rbegin(), word.rend());
}

std::optional<int> MatchWord(const AGameManager& board, std::span<const IVec2> path) {
    if (path.size() < 2) return std::nullopt;

    std::vector<int> codes;
    for (const IVec2 cell : path) codes.push_back(board._Grid[cell]);
    for (int word = 0; word < std::ssize(board._Words); ++word) {
        // If words 2 and 5 have the same letters, the first path gives 2 and, once that is
        // recorded, the next gives 5.
        if (!IsFound(board, word) && WordMatchWord(codes, board._Words[word])) return word;
    }
    return std::nullopt;
}

void ShuffleWords(AGameManager& board) {
    const int count = static_cast<int>(board._Words.size());
    for (int i = 0; i < count - 1; ++i) {
        const int j = Random::Int(i, count);
        // The three lists swap alike, so one index still names one word. Indices recorded before
        // the shuffle are not remapped.
        std::swap(board._Words[i], board._Words[j]);
        std::swap(board._WordStrings[i], board._WordStrings[j]);
        std::swap(board._WordPlacementDatas[i], board._WordPlacementDatas[j]);
    }
}

}  // namespace glimmora
