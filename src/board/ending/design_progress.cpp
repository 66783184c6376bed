/*
 * Shows the way to the next background design after a won grid. Show fills the bar, whose `filled`
 * event starts ShowNewDesign and so opens the panel of the new design. CloseNewDesign then
 * previews the following design or hides the bar, and raises `collected`.
 */
#include "board/ending/design_progress.h"

#include "meta/designs/background.h"
#include "puzzle/state/static_data.h"

namespace glimmora {
namespace {

/// From this level on, a collected design is not followed by a preview of the next.
constexpr int kFirstLevelWithoutPreview = 296;

}  // namespace

DesignProgress::DesignProgress(Context context)
    : BoardPiece(context), bar(context, DesignData::kLevelsPerDesign) {
    bar.filled.Subscribe(*this, [this] { Start(ShowNewDesign()); });
}

void DesignProgress::Show(std::optional<GridOutcome::DesignStep> step) {
    bar.view.progressContainer->SetActive(step.has_value());
    if (!step) return;
    // Kept for ShowNewDesign and CloseNewDesign, which run later and do not get the step.
    _nextDesignIdx = step->design;
    view.progressBarNextUnlock->sprite = Background::GetSprite(_nextDesignIdx);
    Start(bar.IncreaseProgressBar(step->progress));
}

Routine DesignProgress::ShowNewDesign() {
    if (view.newDesignPicture) view.newDesignPicture->sprite = Background::GetSprite(_nextDesignIdx);
    view.newDesignContainer->Open();
    while (view.newDesignContainer->IsAnimating()) co_await NextFrame();
    // Hidden only when the panel has finished opening, so they stay in place during its animation.
    for (const Ref<SceneObject>& object : view.objectsToDeactivateWinScreen) object->SetActive(false);
}

void DesignProgress::CloseNewDesign() {
    // Level 295 still gets a preview with an empty bar; level 296 gets none.
    if (StaticData::Level() >= kFirstLevelWithoutPreview) {
        bar.view.progressContainer->SetActive(false);
    } else {
        view.progressBarNextUnlock->sprite = Background::GetSprite(_nextDesignIdx + 1);
        bar.Show(0);
    }
    view.newDesignContainer->Close();
    collected.Raise();
}

}  // namespace glimmora
