/*
 * Keeps at most one view current and in step with the model. A change of the queue, or a tap that
 * moves it on, closes that view and makes one for the message now due. A change of step can close
 * the view, but leaves the queue as it is.
 */
#include "tutorial/guidance/show_guidances.h"

#include <utility>

#include "tutorial/flow/tutorial_model.h"
#include "tutorial/guidance/guidance_model.h"

namespace glimmora {

void ShowGuidances::OnCreate() {
    GuidanceModel::Updated.Subscribe(*this, &ShowGuidances::ShowCurrent);
    TutorialModel::Updated.Subscribe(*this, &ShowGuidances::OnTutorialUpdated);
    modalButton->clicked.Subscribe(*this, &ShowGuidances::ModalButtonClicked);
    modal->Object().SetActive(false);
}

void ShowGuidances::ModalButtonClicked() {
    const auto guidance = GuidanceModel::CurrentGuidance();
    if (!guidance || !guidance->CloseOnClick) return;
    CloseCurrentView();
    // Moving on does not raise `Updated`, so the next message has to be shown from here.
    if (GuidanceModel::GoToNextGuidance()) ShowCurrent();
}

void ShowGuidances::ShowCurrent() {
    CloseCurrentView();
    const auto guidance = GuidanceModel::CurrentGuidance();
    if (!guidance) return;
    if (!guidance->Prefab) throw std::logic_error("A guidance has no template.");

    modal->Object().SetActive(true);
    modal->color.a = guidance->backgroundAlpha;
    modalButton->SetEnabled(guidance->BlockCLick || guidance->CloseOnClick);
    _currentView = Instantiate(guidance->Prefab, *container);
    _currentView->SetData(guidance);
    _currentView->Open();
}

void ShowGuidances::CloseCurrentView() {
    // The member is emptied before the view closes, so a second call does not close a view that is
    // still fading out.
    if (const auto view = std::exchange(_currentView, nullptr)) view->Close();
    modal->Object().SetActive(false);
    modal->color.a = 0;
}

void ShowGuidances::OnTutorialUpdated() {
    if (!_currentView) return;
    const AGuidanceData& shown = _currentView->AData();
    if (shown.ClearOnNextStep && shown.StartStepIndex != TutorialModel::CurrentStepIndex())
        CloseCurrentView();
}

}  // namespace glimmora
