#include "board/play/saved_words.h"

#include "engine/base/log.h"
#include "puzzle/board/grid_generator.h"
#include "puzzle/levels/seeded_level_settings.h"
#include "puzzle/state/game_settings_selector.h"
#include "puzzle/state/static_data.h"
#include "puzzle/state/static_function.h"
#include "tutorial/flow/tutorial_model.h"

namespace glimmora::SavedWords {

std::vector<int> Load(const AGameManager& board) {
    // Words saved before it began, as in another language, could include the one that a step waits for.
    if (TutorialModel::IsInTutorial()) return {};
    Log::Info("Loading progression...");
    const int seed = SeededLevelSettings::Instance().GetSeed();
    Log::Info("{}", seed);

    const auto& bySeed = StaticData::levelProgression.foundWords;
    if (!bySeed.contains(seed)) return {};
    std::vector<int> words = bySeed.at(seed);
    std::erase_if(words, [&](int word) { return word < 0 || word >= std::ssize(board._WordPlacementDatas); });
    return words;
}

void SaveLevelProgression(const AGameManager& board) {
    if (board.gameFinished || !GameSettingsSelector::UseSeededLevels || TutorialModel::IsInTutorial()) return;
    StaticData::levelProgression.AddFoundWords(SeededLevelSettings::Instance().GetSeed(),
                                               board._WordsIdxFound);
    StaticFunction::SaveLevelProgression();
}

void Forget() {
    // The seed of a daily or infinite grid is drawn afresh, and never has words saved.
    if (!GridGenerator::ShouldSaveProgress()) return;
    if (StaticData::levelProgression.foundWords.erase(SeededLevelSettings::Instance().GetSeed()) == 0) return;
    StaticFunction::SaveLevelProgression();
}

}  // namespace glimmora::SavedWords
