#pragma once

#include "engine/base/event.h"

namespace glimmora {

enum class WindowVisibilityStatus { Opening, Opened, Closing, Closed };

/// Something that opens and closes over the game, and may take time to do either.
class IWindow {
public:
    virtual ~IWindow() = default;

    /// Raised after every change of the status.
    Event<IWindow&> OnVisibilityStatusChanged;

    /// `Opening` until `Init` has run.
    virtual WindowVisibilityStatus VisibilityStatus() const = 0;

    /// Prepares the window and leaves it closed. Until then it neither opens nor closes.
    virtual void Init() = 0;
    /// Does nothing unless the window is closed.
    virtual void Open() = 0;
    /// Does nothing when it is closing or closed.
    virtual void Close() = 0;
};

}  // namespace glimmora
