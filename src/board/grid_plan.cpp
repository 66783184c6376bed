/*
 * Turns the mode, level, difficulty and theme held in StaticData into the rows, word target and
 * category of a grid, and reports the opened game to the analytics. Planning and reporting both
 * read that global state, so it must be set before either runs. Neither of them changes it or
 * calls the other.
 */
#include "board/grid_plan.h"

#include "meta/analytics/analytics.h"
#include "meta/analytics/ferrow_manager.h"
#include "puzzle/state/static_data.h"
#include "puzzle/state/static_function.h"

namespace glimmora {
namespace {

// The numeric value of the Difficulty enumerator is itself the row count, so renumbering the enum
// resizes the grids. A difficulty without an entry in the target map makes at() throw.
GridPlan PlanByDifficulty(std::string category) {
    return {static_cast<int>(StaticData::difficulty),
            StaticData::wordTargetPerFreeModeDifficulty.at(StaticData::difficulty), std::move(category)};
}

}  // namespace

GridPlan PlanGrid(int rowsWithoutMode) {
    const int level = StaticData::Level();
    switch (StaticData::mode) {
        case Mode::Quest:
            return {StaticFunction::QuestModeHeight(level), StaticFunction::QuestModeWordTarget(level),
                    StaticFunction::QuestModeCategory(level)};
        case Mode::Theme: return PlanByDifficulty(StaticData::Theme());
        case Mode::Free: return PlanByDifficulty("");
        case Mode::Daily: return PlanByDifficulty(StaticData::dailyPuzzleData.category);
        // Without a mode, the word target stays at the struct's default of 17 and the category
        // stays empty.
        default: return {.rows = rowsWithoutMode};
    }
}

void ReportModeOpened() {
    Ferrow::Analytics& analytics = *Ferrow::Analytics::instance;
    analytics.SetUserProperty("Level", StaticData::Level());
    switch (StaticData::mode) {
        case Mode::Quest: FerrowManager::GA("QuestMode"); break;
        case Mode::Theme: FerrowManager::GA("ThemeMode"); break;
        case Mode::Free:
            FerrowManager::GA("FreeMode");
            analytics.InfinitePuzzleStartedEvent(NameOf(StaticData::difficulty));
            break;
        case Mode::Daily:
            FerrowManager::GA("Daily");
            analytics.DailyPuzzleStartedEvent(NameOf(StaticData::difficulty));
            break;
        case Mode::None: break;
    }
}

std::string NameOf(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy: return "Easy";
        case Difficulty::Medium: return "Medium";
        case Difficulty::Hard: return "Hard";
        default: return "Pro";
    }
}

}  // namespace glimmora
