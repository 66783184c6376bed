/*
 * Reduces a word's list spelling to its grid letters, through one function that the trimmed text
 * and the length both use, so the two can't disagree.
 */
#include "puzzle/grid/word_placement_data.h"

#include <fmt/core.h>

#include "engine/base/strings.h"

namespace glimmora {

std::string WordPlacementData::TrimmedWord() const {
    return Strings::ToUtf8(GridLettersOf(word));
}

int WordPlacementData::WordLength() const {
    return static_cast<int>(GridLettersOf(word).size());
}

std::string WordPlacementData::ToString() const {
    return fmt::format("{} x:({}, y{}, h:{}, v:{})", word, row, col, h, v);
}

std::u16string GridLettersOf(std::string_view word) {
    std::u16string letters = Strings::ToUtf16(word);
    // "ice-cream" leaves 8 letters, and so covers 8 cells.
    std::erase_if(letters, [](char16_t letter) { return letter == u' ' || letter == u'-'; });
    return letters;
}

}  // namespace glimmora
