/*
 * Chooses where the next grid comes from and hands the finished grid to the board. With seeded
 * levels switched off it draws a random seed; otherwise a hand-made level takes precedence over
 * the fixed seed from the level settings. The two builders turn a GridError into a ResourceError
 * that names the level or the category.
 */
#include "puzzle/board/grid_generator.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/platform/resources.h"
#include "engine/scene/scene_object.h"
#include "puzzle/board/a_game_manager.h"
#include "puzzle/grid/word_grid_factory.h"
#include "puzzle/levels/custom_level_settings.h"
#include "puzzle/levels/seeded_level_settings.h"
#include "puzzle/state/game_settings_selector.h"
#include "puzzle/state/static_data.h"
#include "puzzle/words/dictionnary_manager.h"

namespace glimmora {
namespace {

constexpr int kThrowAwaySeeds = 12345667;

// Without its grid a board could be neither played nor left, so these two end the run with their message.

WordGrid BuildHandMadeGrid(int index) {
    const std::string_view folder = DictionnaryManager::LangToString(DictionnaryManager::language);
    Log::Info("Loading level {} in folder {}", index, folder);
    // Catches every standard exception, so a failure to fetch the level is reported with the same
    // path as a GridError from the factory.
    try {
        return WordGridFactory::CreateCustom(CustomLevelSettings::Instance().GetLevel(index));
    } catch (const std::exception& error) {
        throw ResourceError(fmt::format("The resource \"Levels/Static/{}/level{}.json\" cannot be used: {}",
                                        folder, index, error.what()));
    }
}

WordGrid BuildSeededGrid(std::string_view category, int wordTarget, int seed) {
    try {
        return WordGridFactory::CreateSeeded(category, wordTarget, seed);
    } catch (const GridError& error) {
        // Only GridError is translated; other exceptions pass through with their own message.
        throw ResourceError(fmt::format("The word list of {} gives no grid of the category \"{}\": {}",
                                        LanguageName(DictionnaryManager::language), category, error.what()));
    }
}

WordGrid BuildGrid(std::string_view category, int wordTarget) {
    if (!GameSettingsSelector::UseSeededLevels) {
        // The drawn seed is neither logged nor stored here, so the same arguments normally give
        // another grid next time.
        return BuildSeededGrid(category, wordTarget, Random::Int(0, kThrowAwaySeeds));
    }

    if (CustomLevelSettings::Instance().ShouldUseCustomLevelForThisLevelModeAndLanguage()) {
        return BuildHandMadeGrid(QuestIndex(StaticData::Level()));
    }

    const int seed = SeededLevelSettings::Instance().GetSeed();
    Log::Info("category : {}", category);
    Log::Info("wordTarget : {}", wordTarget);
    Log::Info("seed : {}", seed);
    return BuildSeededGrid(category, wordTarget, seed);
}

}  // namespace

bool GridGenerator::ShouldSaveProgress() {
    return StaticData::mode == Mode::Quest || StaticData::mode == Mode::Theme;
}

void GridGenerator::GenerateGrid(std::string_view category, int wordTarget) {
    Log::Info("Generating a grid of category \"{}\" with {} words", category, wordTarget);
    const Ref<AGameManager> board = Object().Get<AGameManager>();
    // The grid is built completely before SetGrid starts, which keeps the old one in place when
    // building throws.
    board->SetGrid(BuildGrid(category, wordTarget));
}

}  // namespace glimmora
