/*
 * Plays a word grid by reading letters off the screen and dragging across them. SeenGrid turns the
 * letters' rectangles into a map of places, in which a word is searched along straight lines. Find
 * waits for a board, looks until the word can be seen, drags over it and notes it as tried.
 * FindNext chooses a word from the list or, where an entry shows just one letter, guesses from the
 * dictionary; FindAll repeats this until the game reports that the grid is finished.
 */
#include "driver/word_seeker.h"

#include <map>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/base/strings.h"
#include "puzzle/board/a_game_manager.h"
#include "puzzle/words/dictionnary_manager.h"
#include "tutorial/words/word_tutorial_model.h"

namespace glimmora {
namespace {

constexpr std::string_view kLetterName = "Grid/Letters/Letter";
constexpr double kPatienceSeconds = 30;
constexpr double kSecondsBetweenLooks = 0.2;

// Items without a text are dropped, so callers may use `text` unchecked.
std::vector<ScreenItem> ItemsNamed(std::string_view name) {
    std::vector<ScreenItem> items = ScreenItems();
    std::erase_if(items, [&](const ScreenItem& item) { return !item.text || !item.IsNamed(name); });
    return items;
}

/// The letters on the screen, by their place in half cells from the middle of the grid.
class SeenGrid {
public:
    explicit SeenGrid(const Driver& driver) {
        std::vector<ScreenItem> letters = ItemsNamed(kLetterName);
        // Leaves the map empty, so that every search finds nothing and a caller that waits simply
        // looks again.
        if (letters.empty()) return;
        // Some letters may be swelling or flying off, but most are at rest.
        std::ranges::sort(letters, {}, [](const ScreenItem& letter) { return letter.rect.Size().x; });
        // The median ignores a few swollen letters: widths of 50, 50, 50, 50 and 90 give 50, so
        // half a cell is 25.
        _halfCell = letters[letters.size() / 2].rect.Size().x / 2;
        _middle = *driver.Locate("Grid");

        for (const ScreenItem& letter : letters) {
            const Vec2 place = (letter.rect.Center() - _middle) / _halfCell;
            // Half cells give whole numbers for any grid size. Letters lie at 0 and ±2 when the
            // number of columns is odd, and at ±1 and ±3 when it is even.
            const IVec2 nearest{RoundToInt(place.x), RoundToInt(place.y)};
            // A letter in motion is left out, so a word that crosses it is not found until it
            // comes to rest. With half a cell of 25 pixels, the tolerance is half a pixel.
            if (Length(place - Vec2(nearest)) > 0.02f) continue;
            _letters.try_emplace({nearest.x, nearest.y}, Strings::ToUtf16(letter.text->plain).front());
        }
    }

    std::optional<WordSeeker::Stroke> Locate(const std::string& word) const {
        const std::u16string letters = GridLettersOf(word);
        for (const auto& [place, letter] : _letters) {
            // The test for an empty word comes first, because front() of an empty string is
            // undefined.
            if (letters.empty() || letter != letters.front()) continue;
            const IVec2 first{place.first, place.second};
            for (const IVec2 step : kDirections) {
                if (!Spells(letters, first, step)) continue;
                // Neighbouring letters are two half cells apart: a word of 5 letters with step (1,
                // 0) ends 8 places to the right of its first.
                const IVec2 last = first + 2 * step * static_cast<int>(letters.size() - 1);
                return WordSeeker::Stroke{word, PointOf(first), PointOf(last), step};
            }
        }
        return std::nullopt;
    }

private:
    Vec2 PointOf(IVec2 place) const { return _middle + Vec2(place) * _halfCell; }

    bool Spells(std::u16string_view letters, IVec2 place, IVec2 step) const {
        for (const char16_t letter : letters) {
            const auto seen = _letters.find({place.x, place.y});
            // A place without a letter, beyond the edge or left out as moving, ends the match just
            // as a wrong letter does.
            if (seen == _letters.end() || seen->second != letter) return false;
            place += 2 * step;
        }
        return true;
    }

    Vec2 _middle{};
    float _halfCell = 0;
    std::map<std::pair<int, int>, char16_t> _letters;
};

/// The texts of the word list's entries that are a single letter, or those that are not.
std::vector<std::string> Entries(bool initials) {
    std::vector<std::string> texts;
    for (const ScreenItem& item : ItemsNamed("Words/Word")) {
        const std::string& text = item.text->plain;
        // Counted in UTF-16 units, because an accented letter takes several bytes in UTF-8 and
        // would not pass for a single one.
        if ((Strings::ToUtf16(text).size() == 1) == initials) texts.push_back(text);
    }
    return texts;
}

bool GridHasEnded() {
    return AGameManager::Instance && AGameManager::Instance->gameFinished;
}

}  // namespace

void WordSeeker::WaitUntilReady() {
    const auto ready = [] {
        // The instance is tested first, since there may be no board yet while frames are still
        // being run.
        return AGameManager::Instance && AGameManager::Instance->canHighLightWords() &&
               WordTutorialModel::CanInteract();
    };
    if (!_driver.WaitUntil(ready, kPatienceSeconds)) throw std::runtime_error("No board takes selections.");
}

std::vector<std::string> WordSeeker::ListedWords() const {
    return Entries(false);
}

std::vector<std::string> WordSeeker::HiddenInitials() const {
    return Entries(true);
}

int WordSeeker::LetterCount() const {
    return static_cast<int>(ItemsNamed(kLetterName).size());
}

std::optional<WordSeeker::Stroke> WordSeeker::Locate(const std::string& word) const {
    // Reads the screen anew on each call, so a search that is repeated between frames sees the
    // letters as they move.
    return SeenGrid(_driver).Locate(word);
}

WordSeeker::Stroke WordSeeker::Find(const std::string& word) {
    WaitUntilReady();
    // The grid cannot be read while most of its letters are still swelling from earlier finds.
    std::optional<Stroke> stroke;
    // The condition stores its result as it tests it, so `stroke` is set whenever the wait
    // succeeds.
    if (!_driver.WaitUntil([&] { return (stroke = Locate(word)).has_value(); }, kPatienceSeconds)) {
        throw std::runtime_error(fmt::format("The grid does not show \"{}\".", word));
    }
    // Both ends are swapped and the step is negated, so that the returned stroke describes the
    // drag as it was made.
    if (dragsBackwards) stroke = Stroke{word, stroke->to, stroke->from, -stroke->step};
    _driver.Drag(stroke->from, stroke->to);
    // Noted whether or not the game accepted the drag, which keeps FindNext from choosing the same
    // word without end.
    _tried.insert(word);
    return *stroke;
}

WordSeeker::Stroke WordSeeker::FindNext() {
    WaitUntilReady();
    // An entry takes a moment to show, and to change to a word that was waiting.
    for (double waited = 0; waited < kPatienceSeconds; waited += kSecondsBetweenLooks) {
        // Words written out in the list come before guesses, which may be wrong.
        if (const auto word = NextListed()) return Find(*word);
        if (const auto guess = NextGuess()) return Find(*guess);
        // Lets 12 frames pass, in which the list can change before the next look.
        _driver.Wait(kSecondsBetweenLooks);
    }
    throw std::runtime_error("The list shows no word that is left to try.");
}

void WordSeeker::FindAll() {
    WaitUntilReady();
    while (!GridHasEnded()) FindNext();
}

// Counts repeats, so that a word listed twice is returned twice. With "CAT" tried once, its first
// entry gives 1 against 1 and is passed over, and its second gives 2 against 1.
std::optional<std::string> WordSeeker::NextListed() const {
    std::multiset<std::string> seen;
    for (const std::string& word : ListedWords()) {
        seen.insert(word);
        if (seen.count(word) > _tried.count(word)) return word;
    }
    return std::nullopt;
}

std::optional<std::string> WordSeeker::NextGuess() const {
    const std::vector<std::string> initials = HiddenInitials();
    if (initials.empty()) return std::nullopt;

    // One reading serves all candidates, because no frame runs during the search.
    const SeenGrid grid(_driver);
    std::vector<std::string> categories = DictionnaryManager::instance->Categories();
    categories.emplace_back();
    for (const std::string& category : categories) {
        for (const std::string& word : DictionnaryManager::instance->WordsOf(category)) {
            const bool fits =
                std::ranges::any_of(initials, [&](auto& first) { return word.starts_with(first); });
            // The search through the grid comes last, so it is done only for words that fit an
            // initial and have not been tried.
            if (fits && !_tried.contains(word) && grid.Locate(word)) return word;
        }
    }
    return std::nullopt;
}

}  // namespace glimmora
