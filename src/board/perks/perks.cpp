/*
 * Decides whether a perk may be used, applies it and charges for it. Hint, reveal and simplify
 * pass through Claim, then the piece that does the work, and reach Spend only if that piece
 * reports success. Afterwards the buttons are refreshed, because the perk may have used up the
 * last candidate. Rotating goes through neither Claim nor Spend, so it has no count and no price.
 */
#include "board/perks/perks.h"

#include "engine/platform/prefs.h"
#include "meta/audio/audio_manager.h"
#include "puzzle/state/static_data.h"
#include "tutorial/flow/tutorial_model.h"

namespace glimmora {
namespace {

bool PerksAreFree() {
    return StaticData::mode == Mode::None || TutorialModel::GetFlag(TutorialFlags::EnableInfiniteHint);
}

std::string_view NameOf(Perk perk) {
    return perk == Perk::Hint ? "hint" : perk == Perk::Reveal ? "reveal" : "simplify";
}

}  // namespace

void Perks::ShowReveal() {
    // Stored before the claim, so a press counts even when the player has no reveal left.
    Prefs::SetInt(kRevealTutorialKey, 1);
    ShowHighlightedWordsPerk(Perk::Reveal);
}

void Perks::ShowHighlightedWordsPerk(Perk perk) {
    if (!Claim(perk)) return;
    // Raised before the marker is drawn, and only while some entry can still be hinted.
    if (_hints.CanUseHintOrReveal()) hinting.Raise();

    if (WordPlacement* entry = _hints.MarkListedWord(perk == Perk::Reveal)) {
        if (perk == Perk::Hint) AGameManager::TriggerWordHinted(*entry);
        if (!PerksAreFree()) Spend(perk);
    }
    RefreshPerkButtons();
}

void Perks::ShowSimplify() {
    if (!Claim(Perk::Simplify)) return;
    // Unlike the other two, it is paid for even while perks are free.
    if (_simplifier.Simplify()) Spend(Perk::Simplify);
    RefreshPerkButtons();
}

void Perks::RotateGrid() {
    if (_halfTurn.RotateGrid()) used.Raise("rotate");
}

void Perks::RefreshPerkButtons() {
    if (view.hintButton) view.hintButton->SetInteractable(_hints.CanUseHintOrReveal());
    if (view.revealButton) view.revealButton->SetInteractable(_hints.CanUseHintOrReveal());
    if (view.simplifyButton) view.simplifyButton->SetInteractable(_simplifier.CanUseSimplify());
}

bool Perks::Claim(Perk perk) {
    if (_board.gameFinished) return false;
    // A finished game is refused silently above; only an empty count leads to the sound and the
    // event.
    if (StaticData::playerData.Count(perk) > 0 || PerksAreFree()) return true;

    PlaySound(Sounds::Button);
    ranOut.Raise(perk);
    return false;
}

void Perks::Spend(Perk perk) {
    // Listeners to this event still see the count before the deduction.
    used.Raise(NameOf(perk));
    int& count = StaticData::playerData.Count(perk);
    // Simplify is charged even while perks are free, when Claim also lets a count of 0 through;
    // the clamp keeps that at 0 instead of -1.
    count = std::max(count - 1, 0);
    AGameManager::TriggerPerkChanged(perk);
}

}  // namespace glimmora
