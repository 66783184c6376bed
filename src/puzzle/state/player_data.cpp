/*
 * Saves, loads and updates the player's record. One list of members, ForEachMember, drives both
 * writing and reading, so a member added there is covered in both directions. Wins are kept in
 * four lists parallel to the theme list: a theme's position in the one is its position in the
 * others. Whatever changes the theme list therefore has to call AlignWinLists before wins are
 * looked up.
 */
#include "puzzle/state/player_data.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/json_object_builder.h"
#include "engine/base/saved_count.h"
#include "puzzle/state/record_reader.h"

namespace glimmora {
namespace {

/// Calls `visit` with the name and the value of each member, in the order in which they are saved.
template <class Record, class Visit>
void ForEachMember(Record& record, Visit visit) {
    // These names are the saved format: a renamed member would be missing from existing records
    // and come back as 0 or empty.
    visit("level", record.level);
    visit("consecutiveLevels", record.consecutiveLevels);
    visit("coins", record.coins);
    visit("hints", record.hints);
    visit("reveals", record.reveals);
    visit("simplify", record.simplify);
    visit("winPerTheme_Keys", record.winPerTheme_Keys);
    visit("winPerThemeEasy_Values", record.winPerThemeEasy_Values);
    visit("winPerThemeMedium_Values", record.winPerThemeMedium_Values);
    visit("winPerThemeHard_Values", record.winPerThemeHard_Values);
    visit("winPerThemePro_Values", record.winPerThemePro_Values);
}

// Yields a const list for a const record and a writable one otherwise, so Wins and AddWin share
// it.
template <class Record>
auto& WinList(Record& record, Difficulty difficulty) {
    return ByDifficulty(difficulty, record.winPerThemeEasy_Values, record.winPerThemeMedium_Values,
                        record.winPerThemeHard_Values, record.winPerThemePro_Values);
}

/// The length of the theme list when the theme is not in it.
std::size_t IndexOf(const PlayerData& record, std::string_view theme) {
    const auto& themes = record.winPerTheme_Keys;
    return std::find(themes.begin(), themes.end(), theme) - themes.begin();
}

void KeepInRange(int& count) {
    count = SavedCount(count);
}

void KeepInRange(std::vector<int>& counts) {
    for (int& count : counts) KeepInRange(count);
}

// The loading lambda calls KeepInRange on members of three types; this overload lets the theme
// names through unchanged.
void KeepInRange(std::vector<std::string>& /*themes*/) {}

void AlignWinLists(PlayerData& record) {
    for (const Difficulty difficulty :
         {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard, Difficulty::Pro}) {
        // Lists that are too short are filled with 0, and longer ones lose their tail.
        WinList(record, difficulty).resize(record.winPerTheme_Keys.size());
    }
}

}  // namespace

bool PlayerData::HasTheme(std::string_view theme) const {
    return IndexOf(*this, theme) < winPerTheme_Keys.size();
}

void PlayerData::AddTheme(std::string_view theme) {
    if (!HasTheme(theme)) winPerTheme_Keys.emplace_back(theme);
    AlignWinLists(*this);
}

int PlayerData::Wins(std::string_view theme, Difficulty difficulty) const {
    // The check comes first because the index of an unlisted theme is one past the end, where `at`
    // would throw.
    return HasTheme(theme) ? WinList(*this, difficulty).at(IndexOf(*this, theme)) : 0;
}

void PlayerData::AddWin(std::string_view theme, Difficulty difficulty) {
    // Lists the theme first, so that the index below is valid even for its first win.
    AddTheme(theme);
    ++WinList(*this, difficulty)[IndexOf(*this, theme)];
}

std::string PlayerData::ToJson() const {
    Json json = Json::object();
    JsonObjectBuilder members(json);
    ForEachMember(*this, [&](const char* name, const auto& value) { members.Append(name, value); });
    return json.dump();
}

PlayerData PlayerData::FromJson(std::string_view text) {
    std::string cut;
    return FromJson(text, cut);
}

PlayerData PlayerData::FromJson(std::string_view text, std::string& cut) {
    const RecordReader reader(text);
    PlayerData record;
    ForEachMember(record, [&](const char* name, auto& value) {
        reader.Read(name, value);
        KeepInRange(value);
    });
    // The cut comes before the win lists are aligned, so they shrink along with it: of 1200
    // themes, the first 1000 keep their wins. `cut` is left untouched when nothing is dropped.
    if (const std::size_t themes = record.winPerTheme_Keys.size(); themes > kMaxThemes) {
        cut = fmt::format("it lists {} themes, and only the first {} count", themes, kMaxThemes);
        record.winPerTheme_Keys.resize(kMaxThemes);
    }
    // Also evens out a stored record whose win lists differ in length from its theme list.
    AlignWinLists(record);
    return record;
}

}  // namespace glimmora
