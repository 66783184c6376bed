/*
 * Lays out up to nine words in columns, and keeps the list going as words are found.
 * InitiateWordContainer fills _entries and leaves _nextWord at the first word that waits. Strike
 * then reveals and pays a hidden word, and either hands the entry to a waiting word or crosses it
 * out. The fades and bumps run as routines that hold references to the entries.
 */
#include "board/play/word_list.h"

#include "board/play/hidden_words.h"
#include "board/play/word_matching.h"
#include "engine/base/log.h"
#include "puzzle/state/static_data.h"

namespace glimmora {
namespace {

constexpr int kMostEntries = 9;
/// What an entry leaves free of its column's width, for its shadow's ends and a gap.
constexpr float kEntryMargins = 32;

/// How many entries each column has, from the left.
std::vector<int> ColumnsFor(int entries) {
    switch (entries) {
        case 1: return {1};
        case 2: return {1, 1};
        case 3: return {1, 1, 1};
        case 4: return {2, 2};
        case 5: return {3, 2};
        case 6: return {2, 2, 2};
        case 7: return {3, 2, 2};
        case 8: return {3, 3, 2};
        // Serves nine entries, and also none, for which the layout loop adds nothing.
        default: return {3, 3, 3};
    }
}

void SetShown(WordPlacement& entry, bool shown) {
    entry.text->SetEnabled(shown);
    if (entry.shadowImg) entry.shadowImg->SetEnabled(shown);
}

void TintShadow(WordPlacement& entry, Color color) {
    if (entry.shadowImg) entry.shadowImg->color = color;
}

}  // namespace

void WordList::InitiateWordContainer(int hiddenCount) {
    const int count = std::min(static_cast<int>(_board._Words.size()), kMostEntries);
    const std::vector<int> columns = ColumnsFor(count);
    // The first column is the longest, so it sets the row height: seven entries make three columns
    // of three rows.
    const Vec2 pitch = view.wordContainer->Extent() / Vec2(columns.size(), columns.front());
    // Nine entries keep the prefab's font size, while three get 1 + 0.5 * (1 - 3 / 9), or about
    // 1.33 times that.
    const float sizeFactor = 1 + 0.5f * (1 - static_cast<float>(count) / kMostEntries);

    for (int column = 0; column < std::ssize(columns); ++column) {
        for (int row = 0; row < columns[column] && _nextWord < count; ++row) {
            const int word = _nextWord++;
            const bool hidden =
                hiddenCount > 0 && HiddenWords::CanHide(_board._WordStrings[word]) && !IsFound(_board, word);
            if (hidden) --hiddenCount;
            // Offsets run right and down from the top left corner: with a pitch of 200 by 50,
            // column 1 and row 0 give (300, -25).
            const Vec2 centre = pitch * (Vec2(column, -row) + Vec2(0.5f, -0.5f));
            const Vec2 size{pitch.x - kEntryMargins, pitch.y};
            InstantiateWords(word, RectTransform::At(Anchor::kTopLeft, centre, size), hidden, sizeFactor);
        }
    }
}

void WordList::InstantiateWords(int word, const RectTransform& place, bool hidden, float sizeFactor) {
    Label& label = Instantiate(view.wordPrefab, *view.wordContainer);
    label.Rect() = place;
    label.fontSize *= sizeFactor;

    Ref<SceneObject> shadow;
    if (view.wordShadowContainer) {
        shadow = Instantiate(view.wordShadowPrefab, *view.wordShadowContainer).Object();
        shadow->rect = place;
    }

    const std::string& text = _board._WordStrings[word];
    _entries.emplace_back(word, label, hidden ? HiddenWords::PatternOf(text) : text, shadow, hidden);
    TintShadow(_entries.back(), hidden ? view.hiddenShadowColor : view.shadowColor);
    if (hidden) Log::Info("<color=green>Le mot est {}</color>", text);
}

// The flag is taken by reference because the wait reads it anew on each frame, so it must outlive
// the routine.
Routine WordList::BloopPlacements(const bool& held) {
    for (WordPlacement& entry : _entries) SetShown(entry, false);
    while (held) co_await NextFrame();
    co_await Seconds(1);

    for (WordPlacement& entry : _entries) {
        SetShown(entry, true);
        Start(BloopRect(entry.rect));
        if (entry.shadowRect) Start(BloopRect(entry.shadowRect));
        co_await Seconds(0.2);
    }
}

// Strike clears the mark of a hidden word, so ask before calling it. A word without an entry
// counts as not hidden.
bool WordList::IsHidden(int word) const {
    const auto entry = std::ranges::find(_entries, word, &WordPlacement::wordId);
    return entry != _entries.end() && entry->isHiddenWord;
}

void WordList::Strike(int word) {
    const auto entry = std::ranges::find(_entries, word, &WordPlacement::wordId);
    if (entry == _entries.end()) return;
    // Has to come before wordId changes below, since the text to reveal and pay for is looked up
    // by that id.
    if (entry->isHiddenWord) FoundHiddenWord(*entry);

    // A word can be found before it is listed.
    while (IsFound(_board, _nextWord)) ++_nextWord;
    // Say there are twelve words, 0 to 8 are listed and 9 was found early. Striking 4 skips 9,
    // gives the entry to 10 and leaves _nextWord at 11. Past the last word IsFound has no match,
    // which ends the loop.
    entry->isCrossed = _nextWord >= std::ssize(_board._Words);
    if (!entry->isCrossed) {
        // The id changes at once while the text takes two seconds to fade over, so the new word
        // can already be struck.
        entry->wordId = _nextWord++;
        Start(ChangeWord(*entry, _board._WordStrings[entry->wordId]));
    }
    Start(BumpWordPlacement(*entry, entry->isCrossed));
}

void WordList::FoundHiddenWord(WordPlacement& entry) {
    entry.isHiddenWord = false;
    entry.text->text = _board._WordStrings[entry.wordId];
    entry.SetShadowSize();
    TintShadow(entry, view.shadowColor);
    HiddenWords::Pay(entry.text->text);
    hiddenWordPaid.Raise(*entry.rect);
}

Routine WordList::ChangeWord(WordPlacement& entry, std::string text) {
    while (entry.isFading) co_await NextFrame();
    // An entry can be struck again during its fade. The flag makes the second change wait until
    // the first has ended, so that they do not fight over the alpha.
    entry.isFading = true;

    for (float t = 0; t < 1; t += Clock::Delta()) {
        entry.text->color.a = 1 - t;
        co_await NextFrame();
    }
    entry.text->text = std::move(text);
    entry.SetShadowSize();
    for (float t = 0; t < 1; t += Clock::Delta()) {
        entry.text->color.a = t;
        co_await NextFrame();
    }
    entry.text->color.a = 1;
    entry.isFading = false;
}

Routine WordList::BumpWordPlacement(WordPlacement& entry, bool changeColor) {
    const bool beginner = StaticData::mode == Mode::Quest && StaticData::Level() <= 3;
    for (float t = 0; t < 1; t += Clock::Delta()) {
        // The first three quest levels use the whole curve and others half of it: a curve value of
        // 0.4 scales the entry to 1.4 or to 1.2.
        entry.rect->rect.scale = Vec2(1 + (beginner ? 1 : 0.5f) * _curves.zoomInzoomOut(t));
        if (entry.shadowRect) entry.shadowRect->rect.scale = entry.rect->rect.scale;
        co_await NextFrame();
    }
    entry.rect->rect.scale = Vec2(1);
    if (entry.shadowRect) entry.shadowRect->rect.scale = Vec2(1);
    if (!changeColor) co_return;

    // A crossed entry takes its found colours when the bump is over, not during it.
    entry.text->color = view.wordFoundColor;
    TintShadow(entry, view.foundShadowColor);
}

}  // namespace glimmora
