#pragma once

#include <span>

#include "board/board_piece.h"
#include "engine/scene/template.h"
#include "puzzle/board/word_placement.h"

namespace glimmora {

/// The words to find, under the grid. It shows up to nine; the others wait to take the place of found ones.
class WordList : public BoardPiece {
public:
    using BoardPiece::BoardPiece;

    struct View {
        Ref<SceneObject> wordContainer;
        /// Its sprite 0 stands for a letter of a hidden word.
        Template<Label&> wordPrefab;
        /// Behind the entries, and of the same size. Without it they have no shadows.
        Ref<SceneObject> wordShadowContainer;
        Template<Image&> wordShadowPrefab;
        Color shadowColor = kWhite;
        Color hiddenShadowColor = kWhite;
        Color foundShadowColor = kWhite;
        /// Of the text of a crossed entry.
        Color wordFoundColor{0.5f, 0.5f, 0.5f, 1};
    } view;

    /// A hidden word has been found and paid; the argument is its entry.
    Event<SceneObject&> hiddenWordPaid;

    /// Column by column, from the top.
    std::span<WordPlacement> Entries() { return _entries; }

    /// Lists the board's first words, and hides up to `hiddenCount` of those that are not found yet.
    void InitiateWordContainer(int hiddenCount);
    /// The intro: the entries pop in one by one, once `held`, a flag of the board, is clear.
    Routine BloopPlacements(const bool& held);

    bool IsHidden(int word) const;
    /// Gives the found word's entry, if it has one, to the next word that waits, or else crosses it out.
    void Strike(int word);

private:
    void InstantiateWords(int word, const RectTransform& place, bool hidden, float sizeFactor);
    void FoundHiddenWord(WordPlacement& entry);
    Routine ChangeWord(WordPlacement& entry, std::string text);
    Routine BumpWordPlacement(WordPlacement& entry, bool changeColor);

    /// Never resized after the set-up, so routines may keep references into it.
    std::vector<WordPlacement> _entries;
    /// The first word that has not been listed yet.
    int _nextWord = 0;
};

}  // namespace glimmora
