#pragma once

#include "meta/perks/buy_perk_popup.h"

namespace glimmora {

/// What the board fills in when it opens a perk's dialog.
struct PerkDialogParts {
    /// Inactive at first. Its buttons are wired, and it keeps selection off while it is active.
    Ref<BuyPerkPopupOld> popup;
    /// Lays itself out at 500 by 600 units, and at 500 by 470 with the rewarded button hidden.
    Ref<SceneObject> card;
    Ref<Label> currentCoins;
    Ref<SceneObject> rewardedButton;
    Ref<Label> rewardedAmount;
    Ref<Button> buyButton;
    /// Says what the perk does, again at every opening.
    Ref<Label> description;
};

/// The dialog that sells more of a perk. `parent` covers the screen.
PerkDialogParts AddPerkDialog(SceneObject& parent, Perk perk);

/// Connects the buttons of either layout's popup, once its view is filled in.
void WirePerkPopup(ABuyPerkPopup& popup, Button& close);

}  // namespace glimmora
