/*
 * Draws how many bonus words a level hides, builds their masked pattern and pays for those found.
 * The number is kept per level in the level progression, so CountForLevel draws once and later
 * returns what Pay has left. The player's run of levels without such words feeds the next draw.
 * Lengths are in UTF-16 units, so an accented letter stored as one code point counts once.
 */
#include "board/play/hidden_words.h"

#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "puzzle/state/static_data.h"
#include "puzzle/state/static_function.h"

namespace glimmora::HiddenWords {
namespace {

constexpr int kLongestHiddenWord = 8;

int LengthOf(std::string_view word) {
    return static_cast<int>(Strings::ToUtf16(word).size());
}

bool WithHiddenWordLevel(const Curve& hiddenWordsCurve) {
    int& drought = StaticData::playerData.consecutiveLevels;
    // After 5 levels without any, the curve is read at 0.5. If it gives 0.25, a draw of 24 hides
    // words and a draw of 25 does not.
    const float chance = hiddenWordsCurve(Clamp01(static_cast<float>(drought) / kMaxConsLvlWithoutHiddWords));
    const bool hidden = 100 * chance > static_cast<float>(Random::Int(1, 100));
    drought = hidden ? 0 : drought + 1;
    return hidden;
}

int GetNumberHiddenWord() {
    const int draw = Random::Int(0, 100);
    // A draw of 50 gives one word, 51 gives two and 86 gives three.
    return draw <= 50 ? 1 : draw <= 85 ? 2 : 3;
}

}  // namespace

int CountForLevel(const Curve& hiddenWordsCurve) {
    const auto [entry, isNew] =
        StaticData::levelProgression.numberHiddenWords.try_emplace(StaticData::Level());
    // A new entry starts at 0 and keeps it when the draw fails, so returning to the level does not
    // draw again.
    if (isNew && WithHiddenWordLevel(hiddenWordsCurve)) entry->second = GetNumberHiddenWord();
    return entry->second;
}

bool CanHide(std::string_view word) {
    return LengthOf(word) <= kLongestHiddenWord;
}

std::string PatternOf(std::string_view word) {
    std::string pattern = Strings::ToUtf8(Strings::ToUtf16(word).substr(0, 1));
    for (int i = LengthOf(word); i > 1; --i) pattern += "<sprite=0>";
    return pattern;
}

void Pay(std::string_view word) {
    --StaticData::levelProgression.numberHiddenWords[StaticData::Level()];
    // One coin for each masked letter: a word of 5 pays 4.
    StaticData::playerData.coins += LengthOf(word) - 1;
    StaticFunction::SavePlayerData();
}

}  // namespace glimmora::HiddenWords
