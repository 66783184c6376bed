/*
 * Lets tutorial steps act on the word puzzle. The actions write straight into `WordTutorialModel`
 * or the global player data, and the wait reads the targeted word back from that model, so a
 * targeting action decides what a later wait accepts.
 */
#include "tutorial/actions/word_actions.h"

#include "puzzle/state/static_data.h"
#include "puzzle/state/static_function.h"
#include "tutorial/words/word_tutorial_model.h"

namespace glimmora {

void SetTargetedWordAction::Act() {
    using namespace WordTutorialModel;
    SetTargetedWord(wordProvider.GetWordPlacementData(WordPlacements(), WordIDFound(), WordIDHinted()),
                    preventOther);
}

void SetGridInteractableAction::Act() {
    WordTutorialModel::SetCanInteract(interactable);
}

void ResetPlayerInventory::Act() {
    PlayerData& player = StaticData::playerData;
    player.coins = StaticFunction::StartCoins;
    player.hints = StaticFunction::StartHints;
    player.reveals = StaticFunction::StartReveals;
    player.simplify = StaticFunction::StartSimplify;
    StaticFunction::SavePlayerData();
}

void SaveCurrentProgressionAction::Act() {
    StaticData::playerData.level = StaticData::Level();
    StaticFunction::SavePlayerData();
}

bool WaitForWordFound::CheckValue() const {
    const WordPlacementData& targeted = WordTutorialModel::TargetedWord();
    // Before the first event `_wordFound` is empty, so the check fails even without a target. With
    // "CAT" targeted, finding "DOG" does not pass.
    return targeted.Unset() ? !_wordFound.empty() : _wordFound == targeted.word;
}

void WaitForWordFound::Register() {
    AGameManager::WordFound.Subscribe(*this, [this](const WordPlacementData& found) {
        // Stored before `WaitFor`, because `CheckValue` reads the member and not the event's
        // argument.
        _wordFound = found.word;
        WaitFor();
    });
}

}  // namespace glimmora
