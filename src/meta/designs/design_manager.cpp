/*
 * Runs the designs popup and its dot, and passes a chosen design on to the background, the board
 * and the listeners. Opening holds the board's selection and closing releases it, under this
 * object as the holder. Both ignore clicks while the panel is animating.
 */
#include "meta/designs/design_manager.h"

#include "engine/platform/prefs.h"
#include "meta/audio/audio_manager.h"
#include "meta/designs/background.h"
#include "puzzle/board/a_game_manager.h"

namespace glimmora {
namespace {

constexpr std::string_view kNotifyKey = "notifybg";

}  // namespace

void DesignManager::OnCreate() {
    Instance = this;
    designContainer->Object().SetActive(false);
    CheckNotification();
}

void DesignManager::OpenDesignPopup() {
    if (designContainer->IsAnimating()) return;
    // Has to precede the check, which would otherwise find the key and leave the dot on.
    Prefs::Delete(kNotifyKey);
    CheckNotification();
    PlaySound(Sounds::Button);
    if (gameManager) gameManager->HoldSelection(*this);
    designContainer->Open();
}

void DesignManager::CloseDesignPopup() {
    if (designContainer->IsAnimating()) return;
    if (gameManager) gameManager->ReleaseSelection(*this);
    PlaySound(Sounds::Button);
    designContainer->Close();
}

void DesignManager::SelectTheme(int id) {
    // Comes first, so that the board and the listeners of `selected` find the new design in place.
    Background::Choose(id);
    if (gameManager) gameManager->SetBackground();
    selected.Raise();
}

void DesignManager::Notify() {
    Prefs::SetInt(kNotifyKey, 1);
    CheckNotification();
}

void DesignManager::CheckNotification() {
    // The presence of the key decides, not its value.
    if (notification) notification->SetActive(Prefs::Has(kNotifyKey));
}

}  // namespace glimmora
