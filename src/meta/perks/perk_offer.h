#pragma once

#include <vector>

#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "puzzle/state/game_kinds.h"

namespace glimmora {

/// What the open board asks and gives for more of a perk.
struct PerkOffer {
    static PerkOffer Of(Perk perk);

    bool IsAffordable() const;
    /// Takes the coins, adds the pack, reports the purchase and saves. Does nothing, and returns false, when
    /// the player has too few coins.
    bool Buy() const;

    Perk perk = Perk::Hint;
    /// Of the whole pack.
    int price = 0;
    int amountPurchased = 0;
    int amountRewarded = 0;
};

/// The controls that show an offer.
struct PerkOfferView {
    Ref<Button> rewardedButton;
    Ref<Button> buyButton;
    std::vector<Ref<Label>> priceLabels;
    std::vector<Ref<Label>> amountRewardedLabels;
    std::vector<Ref<Label>> amountBoughtLabels;

    void Show(const PerkOffer& offer) const;
};

}  // namespace glimmora
