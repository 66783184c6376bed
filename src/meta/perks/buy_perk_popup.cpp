/*
 * Runs the perk shops of both layouts on one base. Enabling the popup holds the board's selection
 * and shows a newly built offer. A purchase or a completed ad then raises the count, announces it
 * through AGameManager and closes through the layout's own Hide.
 */
#include "meta/perks/buy_perk_popup.h"

#include "engine/base/log.h"
#include "meta/audio/audio_manager.h"
#include "meta/popups/popup.h"
#include "puzzle/board/a_game_manager.h"
#include "puzzle/state/static_data.h"
#include "puzzle/state/static_function.h"
#include "sdk/norvik_sdk.h"

namespace glimmora {

void ABuyPerkPopup::OnEnable() {
    AGameManager::Instance->HoldSelection(*this);
    view.Show(PerkOffer::Of(perk));
    ShowIcons();
}

void ABuyPerkPopup::OnDisable() {
    // The board can be gone before the popup is disabled, so it is tested here, while OnEnable
    // needs it to exist.
    if (AGameManager::Instance) AGameManager::Instance->ReleaseSelection(*this);
}

void ABuyPerkPopup::BuyPerk() {
    if (!PerkOffer::Of(perk).Buy()) return;
    PlaySound(Sounds::Coins);
    FinishPurchase();
}

void ABuyPerkPopup::FinishPurchase() {
    AGameManager::TriggerPerkChanged(perk);
    CloseBuyMorePerks();
}

void ABuyPerkPopup::WatchPerkRewarded() {
    if (!NorvikSdk::IsRewardedAdReady()) return;
    // The reward is the player's even if the board is gone by the time the ad ends.
    const auto grant = [popup = Ref(*this), offer = PerkOffer::Of(perk)](bool success) {
        if (!success) return;
        // Works from the offer captured before the ad, because building a new one would need the
        // board.
        StaticData::playerData.Count(offer.perk) += offer.amountRewarded;
        AGameManager::TriggerPerkChanged(offer.perk);
        StaticFunction::SavePlayerData();
        if (popup) popup->CloseBuyMorePerks();
    };
    NorvikSdk::ShowRewarded(GetRewardedType(), false, grant);
}

void ABuyPerkPopup::CloseBuyMorePerks() {
    PlaySound(Sounds::Button);
    Hide();
}

std::string BuyPerkPopupOld::GetRewardedType() const {
    switch (perk) {
        case Perk::Hint: return "hints_perk";
        case Perk::Reveal: return "reveal_perk";
        case Perk::Simplify: return "simplify_perk";
    }
    return {};
}

void BuyPerkPopupOld::ShowIcons() {
    for (const Ref<Image>& icon : rewardIcons) icon->sprite = perkIcon;
}

void BuyPerkPopupOld::Hide() {
    Log::Info("CloseBuyMoreHints");
    Object().SetActive(false);
}

void BuyPerkPopup::ShowIcons() {
    // Three pictures fill two pairs: coin icons take 0 and 1, ad icons 1 and 2. Writing i + 1 <
    // size keeps an empty list from wrapping below zero.
    for (std::size_t i = 0; i + 1 < perkIcon.size(); ++i) {
        softCurrencyIcons.at(i)->sprite = perkIcon[i];
        rewardedIcons.at(i)->sprite = perkIcon[i + 1];
    }
}

void BuyPerkPopup::Hide() {
    if (coinContainer) coinContainer->SetActive(false);
    Object().GetOrAdd<Popup>().Close();
}

void BuyPerkPopup::FinishPurchase() {
    // The reverse of the base's order: here the popup starts to close before the new count is
    // announced.
    CloseBuyMorePerks();
    AGameManager::TriggerPerkChanged(perk);
}

}  // namespace glimmora
