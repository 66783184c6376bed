/*
 * Holds what the boards share: whether selection is open, the grid in play and the perk amounts. A
 * board starts out as generating, which keeps selection closed, and each holder keeps it closed
 * after that.
 */
#include "puzzle/board/a_game_manager.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"

namespace glimmora {

bool AGameManager::canHighLightWords() const {
    // Only living holders count, so one that is destroyed without releasing does not block
    // selection for good.
    return !generating && !gameFinished &&
           std::none_of(_selectionHolders.begin(), _selectionHolders.end(), std::mem_fn(&Owner::IsAlive));
}

void AGameManager::HoldSelection(const Owner& holder) {
    // Removing it first keeps one entry per holder, so a single release is enough.
    ReleaseSelection(holder);
    _selectionHolders.push_back(holder);
}

void AGameManager::ReleaseSelection(const Owner& holder) {
    std::erase(_selectionHolders, holder);
}

void AGameManager::SetGrid(WordGrid grid) {
    _X = grid._X;
    _Y = grid._Y;
    _Grid = std::move(grid._Grid);
    _GridLetters = std::move(grid._GridLetters);
    _Words = std::move(grid._Words);
    _WordStrings = std::move(grid._WordStrings);
    _WordPlacementDatas = std::move(grid.WordPlacements);
}

Vec2 AGameManager::GridToWorld(int x, int y) const {
    // Needs the white letters to have been placed already.
    return _LettersDynamic(x, y)->Object().ScreenPosition();
}

int AGameManager::AmountPurchased(Perk perk) const {
    return ByPerk(perk, hint_amount_purchase, reveal_amount_purchase, simplify_amount_purchase);
}

int AGameManager::AmountRewarded(Perk perk) const {
    return ByPerk(perk, hint_amount_rewarded, reveal_amount_rewarded, simplify_amount_rewarded);
}

void AGameManager::OnCreate() {
    generating = true;
    Instance = this;
}

}  // namespace glimmora
