#pragma once

#include "puzzle/board/a_game_manager.h"
#include "tutorial/actions/screen_actions.h"
#include "tutorial/words/word_provider.h"

namespace glimmora {

/// Chooses a word of the board. Inside the event of a found word, that word does not count as found yet.
class SetTargetedWordAction : public LiveAction {
public:
    WordProvider wordProvider;
    /// Lets no other word be selected.
    bool preventOther = true;

protected:
    void Act() override;
};

class SetGridInteractableAction : public LiveAction {
public:
    bool interactable = true;

protected:
    void Act() override;
};

/// Gives the player the coins and perks of a new one.
class ResetPlayerInventory : public ReplayedAction {
protected:
    void Act() override;
};

/// Makes the level on the board the player's saved level.
class SaveCurrentProgressionAction : public ReplayedAction {
protected:
    void Act() override;
};

class WaitForClickOnHint : public WaitForEvent<WordPlacement&> {
public:
    WaitForClickOnHint() : WaitForEvent(AGameManager::WordHinted) {}
};

class WaitForClickOnRotate : public WaitForEvent<> {
public:
    WaitForClickOnRotate() : WaitForEvent(AGameManager::GridRotated) {}
};

class WaitForGridGeneration : public WaitForEvent<AGameManager&> {
public:
    WaitForGridGeneration() : WaitForEvent(AGameManager::GridGenerated) {}
};

/// Waits for the targeted word, or for any when none is targeted.
class WaitForWordFound : public AWaitForAction {
protected:
    bool CheckValue() const override;
    void Register() override;
    void Unregister() override { AGameManager::WordFound.Unsubscribe(*this); }

private:
    std::string _wordFound;
};

}  // namespace glimmora
