/*
 * Checks the references of a perk's dialog and fills it in for the current offer.
 * HasNullReferences only reports, so its result is for the caller to act on before Show, which
 * uses the references unchecked. Show reads the coins, the ad's readiness and the price's
 * affordability once, so a dialog left open does not follow later changes through this code.
 */
#include "board/perks/perk_shop.h"

#include <fmt/core.h>

#include "clients/clients.h"
#include "meta/perks/perk_offer.h"
#include "puzzle/state/static_data.h"
#include "puzzle/words/language.h"
#include "sdk/norvik_sdk.h"

namespace glimmora {

bool PerkShop::HasNullReferences() const {
    bool missing = false;
    const auto require = [&](const auto& reference, std::string_view name) {
        if (reference) return;
        // Carries on after a missing reference, so one call reports several of them.
        missing = true;
        Clients::Crash().RecordException(fmt::format("Null Reference in ShowBuyMorePerk : {}", name));
    };
    require(container, "container");
    require(textCurrentCoins, "textCurrentCoins");
    require(rewardedBtn, "rewardedBtn");
    require(buySoftCurrencyBtn, "buySoftCurrencyBtn");
    require(buyDescr, "buyDescr");
    return missing;
}

void PerkShop::Show(Perk perk) const {
    textCurrentCoins->text = std::to_string(StaticData::playerData.coins);
    container->SetActive(true);

    // Read once, so the card's height and the rewarded button agree: by default 600 with the
    // button and 470 without.
    const bool adReady = NorvikSdk::IsRewardedAdReady();
    card->rect.size = adReady ? fullSize : shortSize;
    rewardedBtn->SetActive(adReady);

    const bool isAffordable = PerkOffer::Of(perk).IsAffordable();
    buySoftCurrencyBtn->SetInteractable(isAffordable);
    // Written only when coins fall short; otherwise this method leaves the description as it is.
    if (!isAffordable) buyDescr->text = Language::Get(TextKey::kNotEnoughCoins);
}

}  // namespace glimmora
