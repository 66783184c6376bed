/*
 * Turns comma-separated lines of category and word into lists by category, with each category's
 * key noted once, in order of first appearance. Lines with fewer than two fields, the empty ones
 * among them, are left out.
 */
#include "puzzle/words/word_lists.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace glimmora {
namespace {

constexpr std::string_view kQuote = "\"";

/// Other text could be neither shown, nor saved as a theme's key.
bool IsUtf8(std::string_view text) {
    // Damaged bytes do not survive the way to UTF-16 and back, so the result differs from the
    // text.
    return Strings::ToUtf8(Strings::ToUtf16(text)) == text;
}

std::vector<std::string>& ListOf(WordLists& lists, std::string_view category) {
    if (Strings::IsBlank(category)) return lists._NoCategory;
    const auto [entry, isNew] = lists._Dictionnary.try_emplace(std::string(category));
    if (isNew) lists._Categories.emplace_back(category);
    return entry->second;
}

}  // namespace

WordLists WordLists::Parse(std::string_view text) {
    WordLists lists;
    const std::vector<std::string_view> lines = Strings::Split(text, '\n');
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string_view> fields = Strings::Split(lines[i], ',');
        if (fields.size() < 2) continue;
        if (!IsUtf8(lines[i])) {
            Log::Warning("Line {} of the word list is passed over: it is not UTF-8", i + 1);
            continue;
        }
        // The line end goes first, or a closing quote before it would not be at the end to trim.
        const std::string_view word = Strings::Trim(Strings::Trim(fields[1], "\r\n"), kQuote);
        ListOf(lists, Strings::Trim(fields[0], kQuote)).emplace_back(word);
    }
    return lists;
}

}  // namespace glimmora
