#pragma once

#include "engine/animation/tween.h"
#include "meta/popups/panel.h"

namespace glimmora {

/// Shows and hides a panel of the new layout: it pops in, and fades away upwards. The panel's object, or one
/// below it, has a canvas group.
class Popup : public Panel {
public:
    void Open() override;
    /// It counts as open until it has faded away, but takes no more presses.
    void Close() override;

private:
    void OnDisable() override;

    Sequence _motion;
    bool _closing = false;
};

}  // namespace glimmora
