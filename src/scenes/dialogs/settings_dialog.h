#pragma once

#include "meta/popups/audio_icons.h"
#include "meta/popups/panel.h"
#include "scenes/kit/dialog.h"

namespace glimmora {

struct SettingsDialogParts {
    Panel& panel;
    Label& title;
    Button& close;
    Button& music;
    Button& sound;
    AudioIcons icons;
    /// One more button under the switches, when the dialog was made with one.
    std::optional<kit::ButtonParts> extra;
};

/// The music and sound switches, closed. The screen connects the buttons.
SettingsDialogParts AddSettingsDialog(SceneObject& canvas, const std::optional<kit::ButtonLook>& extra = {});

}  // namespace glimmora
