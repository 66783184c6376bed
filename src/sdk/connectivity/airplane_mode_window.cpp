/*
 * Opens a window when the service confirms a disconnection, and closes it when a retry finds the
 * connection. The service is paused on opening and resumed just before closing. Opening and
 * closing share one animation handle, so the later of the two replaces the earlier.
 */
#include "sdk/connectivity/airplane_mode_window.h"

#include "engine/base/log.h"
#include "sdk/connectivity/internet_connection_service.h"

namespace glimmora {

void AirplaneModeWindow::OnCreate() {
    Object().KeepAcrossLoads();
    InternetConnectionService::OnDisconnectionConfirmed.Subscribe(*this, [this] {
        // From here on the window relies on the retry button's CheckNow to notice that the
        // connection is back.
        InternetConnectionService::Pause();
        Open();
    });
    retryButton->AddListener(*this, [this] { OnRetryButtonClicked().Forget(); });
    if (parentTransform) parentTransform->rect.scale = Vec2(0);
}

void AirplaneModeWindow::OpenInternal(bool isInteractable) {
    WindowImpl::OpenInternal(isInteractable);
    // A closing animation still under way has to stop here, or its last step would close the
    // window that was just reopened.
    _animation.Stop();
    if (!parentTransform) return;
    parentTransform->rect.scale = Vec2(0);
    _animation = StartRoutine(ScaleUnscaled(parentTransform, 1, animationDuration, scaleInCurve));
}

void AirplaneModeWindow::CloseInternal() {
    _animation.Stop();
    _animation = StartRoutine(ScaleOut());
}

Routine AirplaneModeWindow::ScaleOut() {
    if (parentTransform) {
        const Routine shrink = ScaleUnscaled(parentTransform, 0, animationDuration, scaleOutCurve);
        co_await shrink;
    }
    // The base class closes only after the shrink, so the content stays visible while it scales.
    WindowImpl::CloseInternal();
}

Task<> AirplaneModeWindow::OnRetryButtonClicked() {
    const bool connected = co_await InternetConnectionService::CheckNow();
    if (!connected) {
        Log::Info("[AirplaneModeWindow] Still disconnected");
        co_return;
    }
    Log::Info("[AirplaneModeWindow] Reconnected!");
    InternetConnectionService::Resume();
    Close();
}

}  // namespace glimmora
