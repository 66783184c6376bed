#pragma once

#include "meta/popups/audio_icons.h"
#include "meta/popups/panel.h"

namespace glimmora {

/// The board's settings popup, with its music and sound switches.
class BoardSettingsManager : public Component {
public:
    /// Carries a `SelectionHold`.
    Ref<Panel> settingsPopup;
    AudioIcons icons;

    void ToggleSettings();
    void ToggleMusic();
    void ToggleSound();
    void SetMusicAndSoundIcon() { icons.Refresh(); }
};

}  // namespace glimmora
