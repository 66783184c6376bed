#include "puzzle/board/grid_generator.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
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

WordGrid BuildGrid(std::string_view category, int wordTarget) {
    if (!GameSettingsSelector::UseSeededLevels) {
        return WordGridFactory::CreateSeeded(category, wordTarget, Random::Int(0, kThrowAwaySeeds));
    }

    const CustomLevelSettings& handMade = CustomLevelSettings::Instance();
    if (handMade.ShouldUseCustomLevelForThisLevelModeAndLanguage()) {
        const int index = QuestIndex(StaticData::Level());
        Log::Info("Loading level {} in folder {}", index,
                  DictionnaryManager::LangToString(DictionnaryManager::language));
        return WordGridFactory::CreateCustom(handMade.GetLevel(index));
    }

    const int seed = SeededLevelSettings::Instance().GetSeed();
    Log::Info("category : {}", category);
    Log::Info("wordTarget : {}", wordTarget);
    Log::Info("seed : {}", seed);
    return WordGridFactory::CreateSeeded(category, wordTarget, seed);
}

}  // namespace

bool GridGenerator::ShouldSaveProgress() const {
    return StaticData::mode == Mode::Quest || StaticData::mode == Mode::Theme;
}

void GridGenerator::GenerateGrid(std::string_view category, int wordTarget) {
    Log::Info("Generating a grid of category \"{}\" with {} words", category, wordTarget);
    const Ref<AGameManager> board = Object().Get<AGameManager>();
    board->SetGrid(BuildGrid(category, wordTarget));
}

}  // namespace glimmora
