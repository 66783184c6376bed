#pragma once

#include "engine/scene/rect_transform.h"
#include "engine/ui/controls/button.h"
#include "sdk/settings/norvik_sdk_settings.h"

namespace glimmora {

/// The invisible button that opens the debug console after a series of quick presses, on a device that is
/// allowed to. It lasts for the run, and leaves a touch to any button of the game that lies under it.
class NorvikDebuggerTrigger : public Button {
public:
    static constexpr std::string_view k_AuthenticatedPrefKey = "NorvikSDK_DebuggerAuth";

    int stepCount = 5;
    /// The longest gap between two presses, in seconds of game time.
    float maxDelay = 2;

    /// Puts it flush into a corner, or at the middle of an edge.
    static void PositionButton(RectTransform& target, DebugTriggerPosition position);

    void OnTriggerPressed();
    void AuthCallback(bool allowed);

    bool AcceptsPoint(Vec2 position) const override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void ResetCombo();

    int _currentStep = 0;
    double _lastTouchTime = 0;
    bool _isAuthenticated = false;
    mutable bool _isLookingUnder = false;
};

}  // namespace glimmora
