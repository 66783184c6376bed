#pragma once

namespace glimmora {

/// `None` until a game has been chosen.
enum class Mode { None, Quest, Theme, Free, Daily };

/// Outside quest mode the value is the grid's number of rows.
enum class Difficulty { Easy = 8, Medium = 10, Hard = 12, Pro = 14 };

enum class GridGenerationMode { Random, Seeded };

enum class Perk { Hint, Reveal, Simplify };

/// The one of four values that belongs to a difficulty. An unknown difficulty counts as `Pro`.
template <class T>
constexpr T& ByDifficulty(Difficulty difficulty, T& easy, T& medium, T& hard, T& pro) {
    switch (difficulty) {
        case Difficulty::Easy: return easy;
        case Difficulty::Medium: return medium;
        case Difficulty::Hard: return hard;
        default: return pro;
    }
}

/// The one of three values that belongs to a perk.
template <class T>
constexpr T& ByPerk(Perk perk, T& hint, T& reveal, T& simplify) {
    return perk == Perk::Hint ? hint : perk == Perk::Reveal ? reveal : simplify;
}

/// A quest level counted from 0. A level below 1 counts as the first.
constexpr int QuestIndex(int level) {
    return level < 1 ? 0 : level - 1;
}

}  // namespace glimmora
