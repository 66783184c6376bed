#pragma once

#include <string>

#include "meta/popups/audio_icons.h"
#include "meta/popups/panel.h"

namespace glimmora {

/// The menu's settings: music, sound and the privacy page.
class MenuSettings : public Component {
public:
    /// Where the studio's privacy page lives, from the resource "studio.json". Empty when there is none.
    static std::string PrivacyHost();

    Ref<Panel> settingsContainer;
    AudioIcons icons;

    void ToggleSettings();
    void ToggleMusic();
    void ToggleSound();
    void SetMusicEnabled(bool enabled);
    void SetSoundEnabled(bool enabled);
    void OpenPrivacy();

protected:
    void OnStart() override { icons.Refresh(); }
};

}  // namespace glimmora
