/*
 * Starts a fresh factory for each grid and keeps the table between letters and codes, in which a
 * letter's index is its code.
 */
#include "puzzle/grid/word_grid_factory.h"

#include "engine/base/strings.h"
#include "puzzle/grid/word_grid_factory_custom.h"
#include "puzzle/grid/word_grid_factory_seeded.h"

namespace glimmora {

WordGrid WordGridFactory::CreateSeeded(std::string_view category, int wordTarget, int seed) {
    return WordGridFactorySeeded(seed).FromCategoryAndWordTarget(category, wordTarget);
}

WordGrid WordGridFactory::CreateCustom(const CustomLevelData& level) {
    return WordGridFactoryCustom().FromCustomData(level);
}

void WordGridFactory::Reset() {
    // The space takes code 0, the blank, so new letters are numbered from 1.
    _charToInt.assign(1, u' ');
}

WordCodes WordGridFactory::WordToIntArray(std::string_view word) {
    const std::u16string letters = GridLettersOf(word);
    WordCodes codes;
    codes.reserve(letters.size());
    for (const char16_t letter : letters) {
        // For an unknown letter min turns npos into the table's size, the index that push_back
        // then gives it: on a fresh table A, B, A become 1, 2, 1.
        const std::size_t code = std::min(_charToInt.find(letter), _charToInt.size());
        if (code == _charToInt.size()) _charToInt.push_back(letter);
        codes.push_back(static_cast<int>(code));
    }
    return codes;
}

std::string WordGridFactory::Number2String(int code) const {
    return Strings::ToUtf8({&_charToInt.at(code), 1});
}

}  // namespace glimmora
