/*
 * Builds an offer from the open board's amounts and the price in StaticData, carries out the
 * purchase and fills the controls. Buy does not announce the new count; its caller does that.
 */
#include "meta/perks/perk_offer.h"

#include <fmt/core.h>

#include "meta/analytics/ferrow_manager.h"
#include "puzzle/board/a_game_manager.h"
#include "puzzle/state/static_data.h"
#include "puzzle/state/static_function.h"
#include "sdk/norvik_sdk.h"

namespace glimmora {

PerkOffer PerkOffer::Of(Perk perk) {
    const AGameManager& board = *AGameManager::Instance;
    const int pack = board.AmountPurchased(perk);
    // The price covers the whole pack: at 50 coins a piece, a pack of 3 costs 150.
    return {perk, StaticData::PriceOf(perk) * pack, pack, board.AmountRewarded(perk)};
}

bool PerkOffer::IsAffordable() const {
    return StaticData::playerData.coins >= price;
}

bool PerkOffer::Buy() const {
    if (!IsAffordable()) return false;
    StaticData::playerData.coins -= price;
    StaticData::playerData.Count(perk) += amountPurchased;
    FerrowManager::OnCoinsSpent(price);
    StaticFunction::SavePlayerData();
    return true;
}

void PerkOfferView::Show(const PerkOffer& offer) const {
    // Both buttons keep the state found at this moment, which is why Buy and WatchPerkRewarded
    // check again when pressed.
    rewardedButton->SetInteractable(NorvikSdk::IsRewardedAdReady());
    buyButton->SetInteractable(offer.IsAffordable());
    for (const auto& label : priceLabels) label->text = std::to_string(offer.price);
    for (const auto& label : amountRewardedLabels) label->text = fmt::format("+{}", offer.amountRewarded);
    for (const auto& label : amountBoughtLabels) label->text = fmt::format("+{}", offer.amountPurchased);
}

}  // namespace glimmora
