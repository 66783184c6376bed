/*
 * Runs a board that shows its results on a win screen of its own and its shops as dialogs, with
 * one coin counter shared between them. The constructor connects the pieces' events to these.
 * Hints come from coins or from a rewarded ad; both ways announce the new count and then close the
 * hint popup, which hides the counter too. A win fades the board out, hands the figures to the win
 * screen and brings the counter up.
 */
#include "board/game_manager_new_da.h"

#include "engine/base/log.h"
#include "meta/audio/audio_manager.h"
#include "meta/coins/display_player_coins.h"
#include "meta/designs/background.h"
#include "meta/perks/perk_offer.h"
#include "meta/results/win_screen.h"
#include "puzzle/state/static_data.h"
#include "puzzle/state/static_function.h"
#include "sdk/norvik_sdk.h"

namespace glimmora {

GameManagerNewDA::GameManagerNewDA() {
    hints.marksChanceOccurrences = true;
    idle.due.Subscribe(*this, [this] {
        // The idle suggestion is made only to a player who can pay for a hint.
        if (StaticData::playerData.coins >= StaticData::hintPrice) idle.SuggestHint();
    });
    perks.ranOut.Subscribe(*this, &GameManagerNewDA::OpenShop);
    wordList.hiddenWordPaid.Subscribe(*this, [this](SceneObject& entry) { coinCounter->Render(&entry); });
    // The button stays in view but no longer answers, so one win is multiplied once.
    results.rewarded.Subscribe(*this, [this] { rewardButton->SetInteractable(false); });
}

void GameManagerNewDA::SetBackground() {
    // Without a chosen picture the image keeps the sprite it has.
    if (Background::sprite) blueBG->sprite = Background::sprite;
}

void GameManagerNewDA::SetSoundEnabled(bool enabled) {
    AudioManager::instance->SetSoundEnabled(enabled);
    // Played after the change, so the click already follows the new setting.
    PlaySound(Sounds::Button);
}

void GameManagerNewDA::SetMusicEnabled(bool enabled) {
    AudioManager::instance->SetMusicEnabled(enabled);
    PlaySound(Sounds::Button);
}

int GameManagerNewDA::RowsWithoutMode() const {
    // The value of the enumerator is itself the number of rows, so renumbering the difficulties
    // would change the grid.
    return static_cast<int>(StaticData::difficulty);
}

void GameManagerNewDA::InitiateGridSize() {
    // Here the height comes from the frame as the scene lays it out, not from the number of rows.
    const RectTransform& frame = grid.view.frame->rect;
    grid.InitiateGridSize(frame.size.y, CanvasSize().x);
    // `frame` is a reference, so this reads the width as it stands after the grid has been sized.
    wordList.view.wordContainer->rect.size.x = frame.size.x;
}

void GameManagerNewDA::OpenShop(Perk perk) {
    buyContainers[static_cast<int>(perk)]->Open();
    ShowCoinCounter();
}

void GameManagerNewDA::ShowCoinCounter() {
    // Ends a hidden word's flight of coins, after which the counter would hide itself.
    coinCounter->Object().SetActive(false);
    coins.KeepCounter();
}

void GameManagerNewDA::BuyHint() {
    // A purchase that fails leaves the popup open and plays nothing.
    if (!PerkOffer::Of(Perk::Hint).Buy()) return;
    PlaySound(Sounds::Coins);
    TriggerPerkChanged(Perk::Hint);
    CloseBuyMoreHints();
}

void GameManagerNewDA::WatchHintRewarded() {
    if (!NorvikSdk::IsRewardedAdReady()) return;
    // The ad may outlast the board, and pays all the same.
    const auto onClosed = [board = Ref(*this), amount = hint_amount_rewarded](bool success) {
        if (!success) return;
        StaticData::playerData.hints += amount;
        // Saved before the popup is touched, so the hints are kept even when the board is gone.
        StaticFunction::SavePlayerData();
        TriggerPerkChanged(Perk::Hint);
        if (board) board->CloseBuyMoreHints();
    };
    NorvikSdk::ShowRewarded("watch_hint_rv", false, onClosed);
}

void GameManagerNewDA::CloseBuyMoreHints() {
    Log::Info("CloseBuyMoreHints");
    PlaySound(Sounds::Button);
    hintShop.container->SetActive(false);
    coinCounter->Object().SetActive(false);
}

Routine GameManagerNewDA::ShowBuyMoreHints() {
    hintShop.Show(Perk::Hint);
    // The popup is transparent until its own entrance fades it in.
    hintShop.container->GetOrAdd<CanvasGroup>().alpha = 1;
    // Three times the frame time makes the entrance last a third of a second, while the shade goes
    // to half black.
    for (float t = 0; t < 1; t += 3 * Clock::Delta()) {
        hintShopShade->color = kBlack.WithAlpha(t / 2);
        hintShop.card->rect.scale = Vec2(bloopAC(t));
        co_await NextFrame();
    }
    hintShopShade->color = kBlack.WithAlpha(0.5f);
    hintShop.card->rect.scale = Vec2(1);
}

void GameManagerNewDA::ShowResults(const GridOutcome& outcome) {
    results.FadeBoardOut();
    // Without a design step the progress is the level's remainder by five, so level 13 gives 3. A
    // best time of -1 means that there is no new record. Praise is held back only on quest levels
    // up to 4.
    winScreen->SetData({
        .coinWon = outcome.coinsWon,
        .showRewarded = outcome.offersMultiplier,
        .showPraise = StaticData::mode != Mode::Quest || outcome.level > kLastBeginnerLevel,
        .progress = outcome.designStep ? outcome.designStep->progress : outcome.level % Gift::kSteps,
        .newBestTime = outcome.newBestTime ? outcome.seconds : -1,
    });
    ShowCoinCounter();
}

Routine GameManagerNewDA::ShowWinScreen() {
    ShowCoinCounter();
    co_await Seconds(0.8);
    co_await results.Enter();
}

}  // namespace glimmora
