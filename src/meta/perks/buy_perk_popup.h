#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "meta/perks/perk_offer.h"

namespace glimmora {

/// Base of the popups that sell a pack of a perk for coins, or give a smaller one for a rewarded ad. While
/// its object is active it keeps the board's selection off.
class ABuyPerkPopup : public Component {
public:
    Perk perk = Perk::Hint;
    PerkOfferView view;

    void BuyPerk();
    void WatchPerkRewarded();
    void CloseBuyMorePerks();
    /// The placement of its rewarded ad.
    virtual std::string GetRewardedType() const = 0;

protected:
    ABuyPerkPopup() = default;

    virtual void ShowIcons() = 0;
    virtual void Hide() = 0;
    /// Announces the new count and closes.
    virtual void FinishPurchase();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Of the standard layout. The board opens it by activating its object.
class BuyPerkPopupOld : public ABuyPerkPopup {
public:
    std::vector<Ref<Image>> rewardIcons;
    Sprite perkIcon;

    std::string GetRewardedType() const override;

private:
    void ShowIcons() override;
    void Hide() override;
};

/// Of the new layout. The board opens it through the `Popup` on its object.
class BuyPerkPopup : public ABuyPerkPopup {
public:
    /// The board's coin counter, which goes when the popup closes.
    Ref<SceneObject> coinContainer;
    /// Icon i of the coin offer shows picture i, and that of the ad's offer the picture after it.
    std::vector<Sprite> perkIcon;
    std::vector<Ref<Image>> softCurrencyIcons;
    std::vector<Ref<Image>> rewardedIcons;

    std::string GetRewardedType() const override { return "watch_perk_rv"; }

private:
    void ShowIcons() override;
    void Hide() override;
    void FinishPurchase() override;
};

/// Shows the hint's offer whenever it is opened. The new layout's board handles its buttons.
class BuyHintPopup : public Component {
public:
    PerkOfferView view;

private:
    void OnEnable() override { view.Show(PerkOffer::Of(Perk::Hint)); }
};

}  // namespace glimmora
