/*
 * Draws the count at start and again on two events: a perk change, which saves the player's record
 * first, and a tutorial flag change, which only redraws because the infinite marker depends on a
 * flag.
 */
#include "meta/perks/button_perk.h"

#include "puzzle/board/a_game_manager.h"
#include "puzzle/state/static_data.h"
#include "puzzle/state/static_function.h"
#include "tutorial/flow/tutorial_model.h"

namespace glimmora {

void ButtonPerk::OnStart() {
    Render();
    AGameManager::PerkChanged.Subscribe(*this, &ButtonPerk::OnPerkChanged);
    FlagManager<TutorialFlags>::OnFlagChanged.Subscribe(*this, &ButtonPerk::Render);
}

void ButtonPerk::OnPerkChanged() {
    StaticFunction::SavePlayerData();
    Render();
}

void ButtonPerk::Render() {
    const int count = StaticData::playerData.Count(perk);
    nPerkLabel->text = count > 0 ? std::to_string(count) : "+";
    infiniteMarker->SetActive(TutorialModel::GetFlag(TutorialFlags::EnableInfiniteHint));
}

}  // namespace glimmora
