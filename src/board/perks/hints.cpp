/*
 * Finds a listed word on the grid by comparing its codes with the cells, and draws a marker over
 * it. MarkListedWord picks an entry, MarkWord tries the start cells, and HighLightIfWordHere tests
 * each direction from one of them. The board's hintedWords map records the result, and both the
 * search and the count of remaining entries consult it.
 */
#include "board/perks/hints.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "meta/audio/audio_manager.h"

namespace glimmora {

int Hints::RemainingHintablePlacements() const {
    return static_cast<int>(std::ranges::count_if(_list.Entries(), [this](const WordPlacement& entry) {
        return !entry.isCrossed && !_board.hintedWords.contains(entry.wordId);
    }));
}

WordPlacement* Hints::MarkListedWord(bool completeReveal) {
    const std::span<WordPlacement> entries = _list.Entries();
    const int count = static_cast<int>(entries.size());
    // A random start with wrap-around tries each entry at most once: with 5 entries and a start of
    // 3, the order is 3, 4, 0, 1, 2.
    const int first = Random::Int(0, count - 1);
    for (int i = 0; i < count; ++i) {
        WordPlacement& entry = entries[(first + i) % count];
        if (!entry.isCrossed && MarkWord(entry.wordId, completeReveal)) return &entry;
    }
    return nullptr;
}

bool Hints::MarkWord(int word, bool completeReveal) {
    for (int x = 0; x < _board._X; ++x) {
        for (int y = 0; y < _board._Y; ++y) {
            if (HighLightIfWordHere(word, {x, y}, completeReveal)) return true;
        }
    }
    return false;
}

bool Hints::HighLightIfWordHere(int word, IVec2 start, bool completeReveal) {
    const WordCodes& codes = _board._Words[word];
    // An empty word would match anywhere, and the end cell below would lie before the start.
    if (codes.size() < 2 || _board.hintedWords.contains(word)) return false;

    for (const IVec2 step : kDirections) {
        if (!Spells(codes, start, step)) continue;
        // The last cell is length minus one steps away: a word of 4 codes from {2, 3} with step
        // {1, 0} ends on {5, 3}.
        const IVec2 end = start + step * static_cast<int>(codes.size() - 1);
        // This asks only that the cells belong to placed words, not that they belong to this one.
        if (!marksChanceOccurrences && !IsPathOnWordCells(start, end)) continue;

        Log::Info(_board._Cells[start].ToString());
        Log::Info(_board._Cells[end].ToString());
        _board.hintedWords[word] = _bars.DrawHint(start, end, completeReveal);
        PlaySound(completeReveal ? Sounds::Reveal : Sounds::Hint);
        return true;
    }
    return false;
}

void Hints::RemoveMarker(int word) {
    const auto marker = _board.hintedWords.find(word);
    // The map entry stays after the marker is destroyed, so the word still counts as hinted and
    // cannot be marked again.
    if (marker != _board.hintedWords.end() && marker->second) marker->second->Destroy();
}

bool Hints::Spells(const WordCodes& codes, IVec2 start, IVec2 step) const {
    IVec2 cell = start;
    for (const int code : codes) {
        if (!_board._Grid.Contains(cell) || _board._Grid[cell] != code) return false;
        cell += step;
    }
    return true;
}

bool Hints::IsPathOnWordCells(IVec2 first, IVec2 last) const {
    return std::ranges::all_of(PathBetween(first, last),
                               [this](IVec2 cell) { return _grid.IsWordCell(cell); });
}

}  // namespace glimmora
