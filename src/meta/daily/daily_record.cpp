/*
 * Keeps one day's record in memory and in the preferences: its date, its category and a best time
 * for each daily difficulty. `GetTodayScore` has to run first, since the other functions work on
 * the record in memory and do not load it. A best time of 0 stands for "not completed", and both
 * the rewards and the button styles rest on that.
 */
#include "meta/daily/daily_record.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/clock.h"
#include "engine/base/json.h"
#include "engine/base/parse_json.h"
#include "engine/base/random.h"
#include "engine/platform/prefs.h"
#include "puzzle/state/static_data.h"
#include "puzzle/state/static_function.h"
#include "puzzle/words/dictionnary_manager.h"

namespace glimmora::DailyRecord {
namespace {

constexpr std::string_view kRecordKey = "dailypuzzledata";

std::string TodayKey() {
    // Dropping the time of day from the local clock makes the key change at local midnight. 5
    // March 2024 gives "03052024".
    const std::chrono::year_month_day today(std::chrono::floor<std::chrono::days>(Clock::LocalNow()));
    return fmt::format("{:02}{:02}{:04}", static_cast<unsigned>(today.month()),
                       static_cast<unsigned>(today.day()), static_cast<int>(today.year()));
}

std::string RandomCategory() {
    const std::vector<std::string>& categories = DictionnaryManager::instance->Categories();
    return categories.empty() ? "" : categories[Random::Int(0, static_cast<int>(categories.size()))];
}

/// The members of a stored record that make sense, whatever is wrong with the others.
DailyPuzzleData Salvage(const std::string& text) {
    DailyPuzzleData record;
    Json json;
    try {
        json = ParseJson(text);
    } catch (const std::exception&) {
        return record;
    }
    // Text such as `[1]` parses well, but looking up a member by name in an array would throw.
    if (!json.is_object()) return record;
    // A missing member is added as null by the lookup, fails the type test and so leaves the
    // default in place.
    if (json["dateKey"].is_string()) record.dateKey = json["dateKey"];
    if (json["category"].is_string()) record.category = json["category"];
    const Json& times = json["best"];
    for (std::size_t i = 0; times.is_array() && i < std::min(times.size(), record.best.size()); ++i) {
        // Refuses negative numbers, fractions and anything too large for an int, each on its own:
        // from [40, -3, 75], the first and third times are kept.
        if (times[i].is_number_unsigned() && times[i] <= std::numeric_limits<int>::max()) {
            record.best[i] = times[i];
        }
    }
    return record;
}

}  // namespace

bool GetTodayScore() {
    // The raw text is kept so that the end of this function can tell whether the record still
    // matches what is stored.
    const std::string stored = Prefs::GetString(kRecordKey);
    // Reports a damaged record and sets a copy of it aside.
    StaticFunction::LoadDailyPuzzleData();

    DailyPuzzleData& record = StaticData::dailyPuzzleData = Salvage(stored);
    const std::string today = TodayKey();
    // Any difference counts, so a clock that is set back also begins a new record.
    const bool newDay = record.dateKey != today;
    if (newDay) record = {.dateKey = today};
    if (!DictionnaryManager::instance->HasCategory(record.category)) record.category = RandomCategory();
    // Writes after a new day, a repair or a change of category alike, and not when the text would
    // be the same.
    if (record.ToJson() != stored) StaticFunction::SaveDailyPuzzleData();
    return newDay;
}

// These numbers are positions in the stored list, so changing them would give saved times to other
// difficulties.
std::optional<int> SlotOf(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy: return 0;
        case Difficulty::Medium: return 1;
        case Difficulty::Pro: return 2;
        default: return std::nullopt;
    }
}

int BestTime(Difficulty difficulty) {
    const std::optional<int> slot = SlotOf(difficulty);
    return slot ? StaticData::dailyPuzzleData.best[*slot] : 0;
}

Outcome RecordTime(Difficulty difficulty, int seconds) {
    const std::optional<int> slot = SlotOf(difficulty);
    if (!slot) return {};
    int& best = StaticData::dailyPuzzleData.best[*slot];
    // Worked out before `best` is overwritten. With a best of 90, a time of 80 is a new best only,
    // and another 90 is neither; with a best of 0, any time is both.
    const Outcome outcome{.firstCompletion = best == 0, .newBest = best == 0 || seconds < best};
    if (outcome.newBest) {
        // A time of 0 would read as never completed, and pay the first reward again.
        best = std::max(seconds, 1);
        StaticFunction::SaveDailyPuzzleData();
    }
    return outcome;
}

}  // namespace glimmora::DailyRecord
