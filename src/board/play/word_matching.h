#pragma once

#include <optional>
#include <span>

#include "puzzle/board/a_game_manager.h"

namespace glimmora {

bool IsFound(const AGameManager& board, int word);

/// Whether the letter codes spell the word, forwards or backwards.
bool WordMatchWord(std::span<const int> path, std::span<const int> word);

/// The lowest index of a word still to find that those cells spell, wherever it was placed. A single cell
/// spells nothing.
std::optional<int> MatchWord(const AGameManager& board, std::span<const IVec2> path);

/// Puts the board's words in a random order, each with its own text and placement.
void ShuffleWords(AGameManager& board);

}  // namespace glimmora
