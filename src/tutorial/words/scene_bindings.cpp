/*
 * Ties a scene's objects to the tutorial: one component stretches a marker over the targeted word,
 * the other hands over the settings. The marker is worked out again whenever a grid is generated
 * or the target changes, so the two may come in either order.
 */
#include "tutorial/words/scene_bindings.h"

#include "puzzle/board/a_game_manager.h"
#include "tutorial/flow/tutorial_manager.h"
#include "tutorial/flow/tutorial_model.h"
#include "tutorial/words/word_tutorial_model.h"

namespace glimmora {

void SetTargetOnCurrentWord::OnStart() {
    if (!TutorialModel::IsInTutorial()) {
        Object().Destroy();
        return;
    }
    AGameManager::GridGenerated.Subscribe(*this, &SetTargetOnCurrentWord::UpdateTarget);
    WordTutorialModel::TargetedWordChanged.Subscribe(*this, &SetTargetOnCurrentWord::UpdateTarget);
    UpdateTarget();
}

void SetTargetOnCurrentWord::UpdateTarget() {
    target->SetEnabled(false);
    const WordPlacementData& word = WordTutorialModel::TargetedWord();
    // Has to come before `GridToWorld`, which throws while no board is known.
    if (!WordTutorialModel::IsReady() || word.Unset()) return;

    target->SetEnabled(true);
    const Vec2 first = WordTutorialModel::GridToWorld(word.col, word.row);
    const Vec2 last = WordTutorialModel::GridToWorld(word.EndCol(), word.EndRow());
    const Vec2 span = last - first;
    SceneObject& marker = target->Object();
    marker.SetScreenPosition((first + last) / 2.0f);
    // A span of (3, 3) gives 45 degrees, and a span with no x, as of a vertical word, needs no
    // special case.
    marker.SetScreenRotation(std::atan2(span.y, span.x) * kDegreesPerRadian);
    // The span is measured on the screen, so a length of 300 becomes 150 on a canvas scaled by 2.
    marker.rect.size = {Length(span) / canvas->ToScreen().Scale().x, WordTutorialModel::WidthHighlight()};
}

void SetTutorialSettings::OnCreate() {
    WordTutorialModel::Listen();
    TutorialManager::Instance->SetSettings(settings);
}

}  // namespace glimmora
