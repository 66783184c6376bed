#include "puzzle/words/word_lists.h"

#include "engine/base/strings.h"

namespace glimmora {
namespace {

constexpr std::string_view kQuote = "\"";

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
        const std::string_view word = Strings::Trim(Strings::Trim(fields[1], "\r\n"), kQuote);
        ListOf(lists, Strings::Trim(fields[0], kQuote)).emplace_back(word);
    }
    return lists;
}

}  // namespace glimmora
