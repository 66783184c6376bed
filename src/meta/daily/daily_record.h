#pragma once

#include <optional>

#include "puzzle/state/game_kinds.h"

/// The rules of the day's record, `StaticData::dailyPuzzleData`. Every change is saved at once.
namespace glimmora::DailyRecord {

/// Loads today's record. Any other day's is replaced by a new one with a random category, and a damaged one
/// of today keeps whatever is valid in it. Returns whether a new day began.
bool GetTodayScore();

/// The place of a difficulty among the best times; none for Hard, at which no daily puzzle is played.
std::optional<int> SlotOf(Difficulty difficulty);

/// In whole seconds; 0 while that difficulty has not been completed today.
int BestTime(Difficulty difficulty);

struct Outcome {
    bool firstCompletion = false;
    bool newBest = false;
};
/// Keeps the time of a won puzzle if it is the day's first or best at that difficulty.
Outcome RecordTime(Difficulty difficulty, int seconds);

}  // namespace glimmora::DailyRecord
