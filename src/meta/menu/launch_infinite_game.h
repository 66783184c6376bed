#pragma once

#include "engine/ui/label.h"
#include "meta/menu/difficulty_labels.h"
#include "meta/menu/menu_manager.h"
#include "puzzle/words/language.h"

namespace glimmora {

/// A button of the new layout that starts free mode at one difficulty.
class LaunchInfiniteGame : public Component {
public:
    Difficulty difficulty = Difficulty::Easy;
    Ref<Label> difficultyLabel;
    Ref<Label> gridLabel;

    void ButtonClicked() { MenuManager::instance->StartFreeModeGame(difficulty); }

protected:
    void OnStart() override {
        difficultyLabel->text = Language::GetDifficulty(difficulty);
        gridLabel->text = GridSizeText(difficulty);
    }
};

}  // namespace glimmora
