#pragma once

#include <set>

#include "driver/driver.h"

namespace glimmora {

/// Plays the open board, of either layout, as a person would: it reads the letters and the word list off the
/// screen, and drags. It guesses a hidden word from the words of the language. Make one for each board.
///
/// What it cannot do within a virtual half minute throws `std::runtime_error`.
class WordSeeker {
public:
    /// A drag that spells a word.
    struct Stroke {
        std::string word;
        Vec2 from{};
        Vec2 to{};
        /// From one letter to the next, in columns to the right and rows down.
        IVec2 step{};
    };

    explicit WordSeeker(Driver& driver) : _driver(driver) {}

    /// Whether it drags from a word's last letter to its first.
    bool dragsBackwards = false;

    /// Until a board is open and takes selections.
    void WaitUntilReady();
    /// The entries that show a word, crossed ones included.
    std::vector<std::string> ListedWords() const;
    /// The first letters that the hidden entries show.
    std::vector<std::string> HiddenInitials() const;
    int LetterCount() const;
    /// Empty when the grid does not show that word.
    std::optional<Stroke> Locate(const std::string& word) const;

    Stroke Find(const std::string& word);
    /// Drags over a listed word that it has not tried yet; when there is none, over a guess at a hidden one.
    Stroke FindNext();
    /// Finds words until the grid ends.
    void FindAll();

private:
    std::optional<std::string> NextListed() const;
    std::optional<std::string> NextGuess() const;

    Driver& _driver;
    std::multiset<std::string> _tried;
};

}  // namespace glimmora
