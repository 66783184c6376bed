#pragma once

#include "engine/scene/scene_object.h"
#include "tutorial/cta/cta_target.h"

namespace glimmora {

/// What the tutorial points at or hides on a board.
struct TutorialBoard {
    /// The board's root, whose units a selection bar is measured in.
    SceneObject& canvas;
    /// The panel with the letters.
    SceneObject& grid;
    SceneObject& wordList;
    SceneObject& hintButton;
    SceneObject& rotateButton;
    /// Empty on a board that lacks them.
    Ref<SceneObject> revealButton;
    Ref<SceneObject> simplifyButton;
};

/// Gives a board the tutorial's targets, its switches on the buttons, and the click blocker.
void AttachTutorial(const TutorialBoard& board);

/// The names by which the tutorial files ask for those targets.
DynamicEnumSettings BoardTargetNames();

}  // namespace glimmora
