#pragma once

#include "core/ui/window_impl.h"
#include "engine/async/task.h"
#include "sdk/connectivity/button_animated.h"

namespace glimmora {

/// Covers the game from a confirmed loss of the connection until a retry finds it back. The watch is paused
/// meanwhile. One window serves the whole run.
class AirplaneModeWindow : public WindowImpl {
public:
    Ref<ButtonAnimated> retryButton;
    /// Optional: the content that is scaled in and out.
    Ref<SceneObject> parentTransform;
    float animationDuration = 0.3f;
    Curve scaleInCurve = EaseInOutCurve();
    Curve scaleOutCurve = EaseInOutCurve();

private:
    void OnCreate() override;
    void OnStart() override { Init(); }
    void OpenInternal(bool isInteractable) override;
    void CloseInternal() override;

    Task<> OnRetryButtonClicked();
    Routine ScaleOut();

    RoutineHandle _animation;
};

}  // namespace glimmora
