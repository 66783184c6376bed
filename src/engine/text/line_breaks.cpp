/*
 * Decides for each glyph whether a line may end before it, by walking the glyphs and ICU's line
 * boundaries side by side.
 */
#include "engine/text/line_breaks.h"

#include <memory>
#include <stdexcept>

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

namespace glimmora {
namespace {

std::unique_ptr<icu::BreakIterator> MakeIterator(const char* locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> iterator(icu::BreakIterator::createLineInstance(locale, status));
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("No line-break rules: ") + u_errorName(status));
    return iterator;
}

bool IsHiragana(char16_t character) {
    return uscript_hasScript(character, USCRIPT_HIRAGANA);
}

bool IsHangul(char16_t character) {
    return u_getIntPropertyValue(character, UCHAR_HANGUL_SYLLABLE_TYPE) != U_HST_NOT_APPLICABLE;
}

icu::BreakIterator& IteratorFor(std::u16string_view characters) {
    // One hiragana letter selects the Japanese rules for the whole text; a text in kanji or
    // katakana alone gets the general ones.
    if (std::any_of(characters.begin(), characters.end(), IsHiragana)) {
        static const auto japanese = MakeIterator("ja@lb=strict;lw=phrase");
        return *japanese;
    }
    static const auto general = MakeIterator("und@lb=strict");
    return *general;
}

bool IsInsideKoreanWord(char16_t before, char16_t after) {
    // A Hangul syllable can start a line only after whitespace, and a letter or digit right after
    // one stays with it, so a particle or number is not torn off its word.
    return (IsHangul(after) && !u_isWhitespace(before)) || (IsHangul(before) && u_isalnum(after));
}

}  // namespace

void MarkLineBreaks(ShapedText& shaped, std::u16string_view characters) {
    const icu::UnicodeString text(characters.data(), static_cast<int>(characters.size()));
    icu::BreakIterator& iterator = IteratorFor(characters);
    // The iterators are shared between calls and refer to the text they are given, so each call
    // must set its own before moving.
    iterator.setText(text);

    int boundary = iterator.first();
    for (std::size_t i = 1; i < shaped.glyphs.size(); ++i) {
        const std::size_t at = shaped.glyphs[i].cluster;
        // Glyphs of one cluster belong together, so the later ones keep `Never`, as does the first
        // glyph of the text.
        if (at == shaped.glyphs[i - 1].cluster) continue;
        // The boundary only moves forward, which relies on clusters that never decrease.
        const auto position = static_cast<int>(at);
        while (boundary != icu::BreakIterator::DONE && boundary < position) boundary = iterator.next();
        const bool betweenWords =
            boundary == position && !IsInsideKoreanWord(characters[at - 1], characters[at]);
        shaped.glyphs[i].breakBefore =
            betweenWords ? ShapedText::Break::BetweenWords : ShapedText::Break::InsideWord;
    }
}

}  // namespace glimmora
