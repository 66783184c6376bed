#pragma once

#include "engine/ui/controls/toggle.h"
#include "puzzle/state/static_data.h"

namespace glimmora {

/// Starts the switches of the new layout's settings as they are set. What a change does is for the scene to
/// wire.
class SettingsPopup : public Component {
public:
    Ref<Toggle> soundToggle;
    Ref<Toggle> musicToggle;

private:
    void OnCreate() override {
        soundToggle->SetOnQuietly(StaticData::hasSound);
        musicToggle->SetOnQuietly(StaticData::hasMusic);
    }
};

}  // namespace glimmora
