#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "puzzle/state/game_kinds.h"

namespace glimmora {

/// What the board fills in on a dialog that sells a perk. The dialog's own component shows the amounts and
/// the price, does the selling, and keeps selection off while it is shown.
struct PerkShop {
    Ref<SceneObject> container;
    Ref<SceneObject> card;
    Ref<Label> textCurrentCoins;
    Ref<SceneObject> rewardedBtn;
    Ref<Button> buySoftCurrencyBtn;
    Ref<Label> buyDescr;
    /// The card's size with the rewarded offer, and without it.
    Vec2 fullSize{500, 600};
    Vec2 shortSize{500, 470};

    /// Tells the crash reports of each one that is missing.
    bool HasNullReferences() const;
    /// Activates the dialog with the offer as it stands, sized for whether a rewarded ad is ready.
    void Show(Perk perk) const;
};

}  // namespace glimmora
