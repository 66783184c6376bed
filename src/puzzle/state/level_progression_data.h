#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace glimmora {

/// The saved state of grids that were left unfinished.
struct LevelProgressionData {
    /// By quest level; 0 means that the level was drawn without hidden words.
    std::map<int, int> numberHiddenWords;
    /// By grid seed: word indices in the order found, each once.
    std::map<int, std::vector<int>> foundWords;

    /// Adds those that the seed does not have yet.
    void AddFoundWords(int seed, std::span<const int> wordIndices);

    std::string ToJson() const;
    /// Throws for a text that is no such record.
    static LevelProgressionData FromJson(std::string_view text);

    /// For logs.
    std::string ToString() const;

    bool operator==(const LevelProgressionData&) const = default;
};

}  // namespace glimmora
