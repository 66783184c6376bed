#pragma once

#include "meta/popups/pop_panel.h"
#include "scenes/kit/dialog.h"

namespace glimmora {

/// Closes the dialog, and gives it the panel that pops it open `speed` times as fast as in a second.
inline PopPanel& AddPopPanel(const kit::DialogParts& dialog, float speed) {
    auto& panel = dialog.root.Add<PopPanel>();
    panel.shade = dialog.shade;
    panel.card = dialog.card;
    panel.popCurve = kit::PopCurve();
    panel.speed = speed;
    dialog.root.SetActive(false);
    return panel;
}

}  // namespace glimmora
