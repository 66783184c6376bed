/*
 * Holds the tutorial's target and touch permissions, and follows which board the scene has. After
 * `Listen`, a generated grid sets the board and a change of scene drops it. Questions about the
 * grid's contents go through `Board`, which throws while there is none. The target and the
 * permissions do not follow the scene: they stay until they are set again.
 */
#include "tutorial/words/word_tutorial_model.h"

#include <optional>

#include "engine/scene/scenes.h"
#include "puzzle/board/a_game_manager.h"
#include "tutorial/flow/tutorial_model.h"

namespace glimmora::WordTutorialModel {
namespace {

// Both subscriptions hang on this one object, so resetting the optional ends them together.
struct Subscriptions : Tracked {};

std::optional<Subscriptions> subscriptions;
Ref<AGameManager> gameManager;
bool interactable = false;
bool preventOtherWords = false;
WordPlacementData targetedWord;

const AGameManager& Board() {
    if (!gameManager) throw std::logic_error("No board has generated its grid in this scene.");
    return *gameManager;
}

}  // namespace

void Listen() {
    if (subscriptions) return;
    subscriptions.emplace();
    AGameManager::GridGenerated.Subscribe(*subscriptions, [](AGameManager& board) { gameManager = board; });
    Scenes::ActiveChanged().Subscribe(*subscriptions, [] { gameManager = nullptr; });
}

void Dispose() {
    subscriptions.reset();
}

bool CanInteract() {
    return interactable || !TutorialModel::IsInTutorial();
}

void SetCanInteract(bool canInteract) {
    interactable = canInteract;
}

bool CanSelectCell(const Cell& cell) {
    // Without a target no cell could match below, so this lets the player select freely.
    if (!TutorialModel::IsInTutorial() || !preventOtherWords || targetedWord.Unset()) return true;
    for (int letter = 0; letter < targetedWord.WordLength(); ++letter) {
        if (targetedWord.CellAt(letter) == cell.Coordinates()) return true;
    }
    return false;
}

const WordPlacementData& TargetedWord() {
    return targetedWord;
}

bool ShouldPreventWordOtherThanTargeted() {
    return preventOtherWords;
}

void SetTargetedWord(WordPlacementData word, bool preventOther) {
    // Both values are stored before the event, so listeners see the new word together with its own
    // restriction.
    preventOtherWords = preventOther;
    targetedWord = std::move(word);
    TargetedWordChanged.Raise();
}

bool IsReady() {
    // A known board may be generating again, so its presence alone is not enough.
    return gameManager && !gameManager->generating;
}

Vec2 GridToWorld(int x, int y) {
    return Board().GridToWorld(x, y);
}

float WidthHighlight() {
    return Board().widthHighLight;
}

const std::vector<WordPlacementData>& WordPlacements() {
    return Board()._WordPlacementDatas;
}

const std::vector<int>& WordIDFound() {
    return Board()._WordsIdxFound;
}

std::vector<int> WordIDHinted() {
    // Built anew on each call, so unlike the references returned above it does not follow later
    // hints.
    std::vector<int> hinted;
    for (const auto& [index, marker] : Board().hintedWords) hinted.push_back(index);
    return hinted;
}

}  // namespace glimmora::WordTutorialModel
