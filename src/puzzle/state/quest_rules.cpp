/*
 * Works out a quest level's grid height, word target and category. For the two sizes, remote rules
 * are tried first and a built-in table answers when none covers the level. A category comes from
 * the hand-made levels if they apply, then from the remote list, then from the built-in list, and
 * after that from the dictionary's categories in rotation. The dictionary manager's instance must
 * exist before a category outside the hand-made levels is requested.
 */
#include <algorithm>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "puzzle/levels/custom_level_settings.h"
#include "puzzle/state/game_kinds.h"
#include "puzzle/state/static_function.h"
#include "puzzle/words/dictionnary_manager.h"

namespace glimmora::StaticFunction {
namespace {

/// A value that holds up to and including a level.
struct Step {
    int lastLevel;
    int value;
};

// Ends both tables with a step that covers any level, since the highest index is one below this
// value. SizeRule depends on such a last step.
constexpr int kEveryLevel = std::numeric_limits<int>::max();
constexpr Step kHeights[] = {{1, 6}, {5, 8}, {10, 9}, {20, 10}, {kEveryLevel, 11}};
constexpr Step kWordTargets[] = {{1, 4}, {3, 6}, {10, 9}, {kEveryLevel, 12}};

constexpr std::string_view firstLevelCategories[] = {
    "animals",   "foods",       "musics",  "delicious",  "colors", "natures",   "galaxies",
    "names",     "professions", "artists", "cities",     "movies", "countries", "brands",
    "monuments", "friendships", "tvshows", "hollywoods", "houses", "writers"};

std::string RemoteValue(std::string_view key) {
    return remoteValueLookup ? remoteValueLookup(key) : std::string();
}

/// Reads "max/value", or a lone value that holds for every level. Anything else is passed over.
std::optional<Step> ParseStep(std::string_view entry) {
    const std::vector<std::string_view> parts = Strings::Split(entry, '/');
    // An entry with more than two parts is skipped, as is a lone part that is no number; a pair
    // with a bad number throws instead.
    if (parts.size() > 2) return std::nullopt;

    const std::optional<int> value = Strings::ParseInt(parts.back());
    if (parts.size() == 1) return value ? std::optional(Step{kEveryLevel, *value}) : std::nullopt;

    const std::optional<int> lastLevel = Strings::ParseInt(parts.front());
    if (!lastLevel || !value) {
        throw std::invalid_argument(
            fmt::format("The quest rule \"{}\" is not two whole numbers", Log::Escape(entry)));
    }
    return Step{*lastLevel, *value};
}

int SizeRule(int level, std::string_view remoteKey, std::span<const Step> builtIn) {
    // The index counts from 0, so "less than" includes the last level itself: level 5 has index 4
    // and still falls under {5, 8}, while level 6 moves on to {10, 9}.
    const auto covers = [index = QuestIndex(level)](const Step& step) { return index < step.lastLevel; };

    // Kept in a named variable because the split entries are views into it.
    const std::string remote = RemoteValue(remoteKey);
    for (const std::string_view entry : Strings::Split(remote, ':')) {
        // The first covering entry wins, so order matters. With "5/8:10/9:11", level 7 gets 9 and
        // level 12 gets 11; a lone value placed first would hide the rest.
        if (const std::optional<Step> step = ParseStep(entry); step && covers(*step)) return step->value;
    }
    // Dereferenced without a check, which holds only while the table's last step covers every
    // level.
    return std::find_if(builtIn.begin(), builtIn.end(), covers)->value;
}

}  // namespace

int QuestModeHeight(int level) {
    return SizeRule(level, "grid_height", kHeights);
}

int QuestModeWordTarget(int level) {
    return SizeRule(level, "word_count", kWordTargets);
}

std::string QuestModeCategory(int level) {
    if (CustomLevelSettings::Instance().ShouldUseCustomLevelForThisLevelModeAndLanguage()) {
        return std::string(kCustomLevelsCategory);
    }

    const DictionnaryManager& words = *DictionnaryManager::instance;
    const std::size_t index = QuestIndex(level);
    const std::string remote = RemoteValue("first_categories");
    const std::vector<std::string_view> remoteCategories = Strings::Split(remote, ',');
    using Choices = std::span<const std::string_view>;
    for (const Choices choices : {Choices(remoteCategories), Choices(firstLevelCategories)}) {
        // A list that is too short, or whose name the dictionary lacks, passes the turn to the
        // next list at the same index.
        if (index < choices.size() && words.HasCategory(choices[index])) return std::string(choices[index]);
    }

    // The words without category take the last turn of each round.
    const std::vector<std::string>& categories = words.Categories();
    // The extra turn stands for the words without a category. With 20 categories, index 20 gives
    // the blank one and index 21 starts again at the first; with none, the remainder is still
    // defined.
    const std::size_t turn = index % (categories.size() + 1);
    return turn < categories.size() ? categories[turn] : std::string();
}

}  // namespace glimmora::StaticFunction
