#pragma once

#include "engine/ui/label.h"

namespace glimmora {

/// A small window over the game with the timers that hold interstitials back. It shows once the SDK is up.
class AdDebugTracker : public Component {
public:
    /// In pixels, as the window is.
    static constexpr float kPadding = 20;
    static constexpr float kLabelHeight = 50;
    static constexpr float kLabelSpacing = 40;

    Ref<SceneObject> window;
    Ref<Label> interstitialTimer;
    Ref<Label> firstSessionTimer;

    void ToggleDebug(bool activated) { _activated = activated; }

private:
    void OnFrame() override;

    bool _activated = false;
};

}  // namespace glimmora
