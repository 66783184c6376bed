#pragma once

#include "meta/perks/buy_perk_popup.h"
#include "scenes/new_layout/flat_kit.h"

// The popups are named like "BuyHint" and start closed; `parent` covers the screen. Each shows the offer as
// it stands whenever it opens.
namespace glimmora::flat {

/// Sells the perk by itself, and keeps selection off while it is open. It hides `coinContainer` as it closes.
Popup& AddPerkPopup(SceneObject& parent, Perk perk, SceneObject& coinContainer);

struct HintPopupParts {
    Popup& popup;
    Button& buy;
    Button& watch;
    Button& close;
    SceneObject& card;
    Label& description;
};

/// The hint's popup, whose buttons are for the board to wire.
HintPopupParts AddHintPopup(SceneObject& parent);

}  // namespace glimmora::flat
