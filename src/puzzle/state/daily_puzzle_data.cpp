/*
 * Converts a day's record to and from JSON, accepting lists of times of another length.
 */
#include "puzzle/state/daily_puzzle_data.h"

#include <algorithm>

#include "puzzle/state/record_reader.h"

namespace glimmora {

std::string DailyPuzzleData::ToJson() const {
    return Json{{"dateKey", dateKey}, {"best", best}, {"category", category}}.dump();
}

DailyPuzzleData DailyPuzzleData::FromJson(std::string_view text) {
    const RecordReader reader(text);
    DailyPuzzleData record;
    std::vector<int> times;
    reader.Read("dateKey", record.dateKey);
    reader.Read("best", times);
    reader.Read("category", record.category);
    // Two stored times leave the third at 0, and a fourth is dropped, so the copy can't run past
    // either list.
    std::copy_n(times.begin(), std::min(times.size(), record.best.size()), record.best.begin());
    return record;
}

}  // namespace glimmora
