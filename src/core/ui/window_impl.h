#pragma once

#include "core/ui/i_window.h"
#include "engine/ui/canvas.h"

namespace glimmora {

/// Base of the full-screen windows. It shows and hides the first canvas and canvas group on or below its
/// object. It does so at once; a window that animates overrides the two `Internal` steps.
class WindowImpl : public Component, public IWindow {
public:
    /// Whether `Init` makes the canvas scaler match the axis on which the whole reference fits the screen.
    bool updateCanvasScalerModeWithResolution = false;

    WindowVisibilityStatus VisibilityStatus() const final { return _status; }
    void Init() override;
    void Open() final;
    void Close() final;

    /// A locked window ignores input, whatever its status.
    void ToggleLock(bool locked);

protected:
    WindowImpl() = default;

    /// Each starts a change, and sees to it that `WindowOpened` or `WindowClosed` ends it.
    virtual void OpenInternal(bool isInteractable) { WindowOpened(isInteractable); }
    virtual void CloseInternal() { WindowClosed(); }
    virtual void WindowOpened(bool isInteractable = true);
    virtual void WindowClosed();

    Ref<Canvas> _canvas;
    Ref<CanvasGroup> _canvasGroup;

private:
    void SetShown(bool shown);
    void SetTakesInput(bool takesInput);
    void SetStatus(WindowVisibilityStatus status);

    WindowVisibilityStatus _status = WindowVisibilityStatus::Opening;
    /// As the scene set it on the canvas group.
    bool _interactable = true;
};

}  // namespace glimmora
