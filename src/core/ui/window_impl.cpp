/*
 * Keeps a window's status in step with what is shown and what takes input. `Init` finds the canvas
 * parts and ends closed. `Open` and `Close` pass through a status of their own to an overridable
 * step, which ends in `WindowOpened` or `WindowClosed`. Handlers run inside each status change.
 */
#include "core/ui/window_impl.h"

#include "engine/base/log.h"
#include "engine/platform/display.h"
#include "engine/ui/layout/canvas_scaler.h"

namespace glimmora {
namespace {

using Status = WindowVisibilityStatus;

void FitWholeReference(CanvasScaler& scaler) {
    constexpr float kMatchWidth = 0;
    constexpr float kMatchHeight = 1;
    const auto tallness = [](Vec2 size) { return size.y / size.x; };
    // With a 1080 by 1920 reference, a 1080 by 2400 screen is the taller (2.22 against 1.78), so
    // the width is matched and height is left to spare.
    scaler.match =
        tallness(Display::Size()) > tallness(scaler.referenceResolution) ? kMatchWidth : kMatchHeight;
}

}  // namespace

void WindowImpl::Init() {
    // After a first `Init` the group's flag is the window's own doing, and no longer the scene's setting.
    const bool isFirst = !_canvasGroup;
    _canvas = Object().GetInChildren<Canvas>();
    _canvasGroup = Object().GetInChildren<CanvasGroup>();
    auto* scaler = Object().GetInChildren<CanvasScaler>();
    if (scaler && updateCanvasScalerModeWithResolution) FitWholeReference(*scaler);
    if (isFirst) _interactable = _canvasGroup->interactable;
    WindowClosed();
}

void WindowImpl::Open() {
    if (_status != Status::Closed) return;
    Log::Info("Opening {}", Object().name);
    SetShown(true);
    SetStatus(Status::Opening);
    // A handler may have closed it again.
    if (_status == Status::Opening) OpenInternal(true);
}

void WindowImpl::Close() {
    // The status starts as `Opening`, so before `Init` only the missing canvas group tells that
    // there is nothing to close.
    if (!_canvasGroup || _status == Status::Closing || _status == Status::Closed) return;
    SetTakesInput(false);
    SetStatus(Status::Closing);
    CloseInternal();
}

void WindowImpl::ToggleLock(bool locked) {
    _canvasGroup->interactable = !locked;
}

void WindowImpl::WindowOpened(bool isInteractable) {
    SetTakesInput(isInteractable);
    SetStatus(Status::Opened);
}

void WindowImpl::WindowClosed() {
    SetShown(false);
    SetStatus(Status::Closed);
}

void WindowImpl::SetShown(bool shown) {
    _canvas->SetEnabled(shown);
    _canvasGroup->SetEnabled(shown);
}

void WindowImpl::SetTakesInput(bool takesInput) {
    // A group that the scene made non-interactable stays so when its window opens.
    _canvasGroup->interactable = takesInput && _interactable;
    _canvasGroup->blocksTouches = takesInput;
}

void WindowImpl::SetStatus(WindowVisibilityStatus status) {
    _status = status;
    OnVisibilityStatusChanged.Raise(*this);
}

}  // namespace glimmora
