/*
 * Passes the switches on to the AudioManager and opens the privacy page. The toggles redraw the
 * icons after the switch, because Refresh shows the state as it finds it; the two setters leave
 * the icons alone.
 */
#include "meta/menu/menu_settings.h"

#include <nlohmann/json.hpp>

#include "engine/platform/host.h"
#include "engine/platform/resources.h"
#include "meta/audio/audio_manager.h"

namespace glimmora {

std::string MenuSettings::PrivacyHost() {
    // A missing key gives an empty string, and OpenPrivacy then opens nothing.
    return Resources::ReadJson("studio.json").value("privacy_host", "");
}

void MenuSettings::ToggleSettings() {
    PlaySound(Sounds::Button);
    settingsContainer->Toggle();
}

void MenuSettings::ToggleMusic() {
    AudioManager::instance->ToggleMusic();
    icons.Refresh();
    PlaySound(Sounds::Button);
}

void MenuSettings::ToggleSound() {
    AudioManager::instance->ToggleSound();
    icons.Refresh();
}

void MenuSettings::SetMusicEnabled(bool enabled) {
    AudioManager::instance->SetMusicEnabled(enabled);
    PlaySound(Sounds::Button);
}

void MenuSettings::SetSoundEnabled(bool enabled) {
    AudioManager::instance->SetSoundEnabled(enabled);
    PlaySound(Sounds::Button);
}

void MenuSettings::OpenPrivacy() {
    const std::string host = PrivacyHost();
    if (!host.empty()) Host::OpenUrl("https://" + host + "/privacy.php");
}

}  // namespace glimmora
