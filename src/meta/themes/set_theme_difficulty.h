#pragma once

#include "engine/ui/label.h"
#include "meta/menu/difficulty_labels.h"
#include "puzzle/words/language.h"

namespace glimmora {

/// Says which difficulty the toggle on its object stands for, and labels it.
class SetThemeDifficulty : public Component {
public:
    Difficulty difficulty = Difficulty::Easy;
    Ref<Label> difficultyText;

protected:
    void OnCreate() override {
        difficultyText->text = Language::GetDifficulty(difficulty) + "\n" + GridSizeText(difficulty);
    }
};

}  // namespace glimmora
