#pragma once

#include "engine/scene/scene_object.h"

namespace glimmora {

/// Something that opens over a screen. This base shows and hides its object at once; those derived from it
/// animate, so a screen's code is the same whichever kind its builder chose.
class Panel : public Component {
public:
    virtual bool IsOpened() const { return Object().IsActive(); }
    /// Whether it is in the middle of a move that its screen should wait for.
    virtual bool IsAnimating() const { return false; }

    virtual void Open() { Object().SetActive(true); }
    virtual void Close() { Object().SetActive(false); }

    /// True when it opened the panel, false when it closed it.
    bool Toggle() {
        const bool open = !IsOpened();
        open ? Open() : Close();
        return open;
    }
};

}  // namespace glimmora
