/*
 * Passes the popup's switches on to the AudioManager and refreshes the icons after each change,
 * and also before the popup toggles, so that they show the current state.
 */
#include "board/board_settings_manager.h"

#include "meta/audio/audio_manager.h"

namespace glimmora {

void BoardSettingsManager::ToggleSettings() {
    SetMusicAndSoundIcon();
    settingsPopup->Toggle();
}

void BoardSettingsManager::ToggleMusic() {
    AudioManager::instance->ToggleMusic();
    SetMusicAndSoundIcon();
    PlaySound(Sounds::Button);
}

void BoardSettingsManager::ToggleSound() {
    AudioManager::instance->ToggleSound();
    SetMusicAndSoundIcon();
    PlaySound(Sounds::Button);
}

}  // namespace glimmora
