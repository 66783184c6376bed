/*
 * Fills the results panel, brings it in and pays for the rewarded ad. Fill stores the coins won,
 * on which the visible row, the ad's amount and the multiplied total all depend, so it has to run
 * first. The entrance starts the rows as routines of their own and meanwhile fades in the panel
 * that holds them.
 */
#include "board/ending/results.h"

#include <fmt/core.h>

#include "meta/animation/cross_fader.h"
#include "meta/audio/audio_manager.h"
#include "puzzle/state/static_data.h"
#include "puzzle/state/static_function.h"
#include "sdk/norvik_sdk.h"

namespace glimmora {
namespace {

std::string Gain(int coins) {
    return fmt::format("+{}", coins);
}

}  // namespace

bool Results::ShowsCoins() const {
    return StaticData::mode != Mode::Daily || _coinsWon > 0;
}

void Results::Fill(const GridOutcome& outcome) {
    _coinsWon = outcome.coinsWon;
    view.coinsWonText->text = Gain(_coinsWon);
    // The button shows only what the ad adds: with a multiplier of 3 and 20 coins won it reads
    // +40, and the row changes to +60 once that is paid.
    for (const Ref<Label>& label : view.rewardAdCoinTexts) label->text = Gain(ExtraCoins());
    _design.Show(outcome.designStep);
}

void Results::FadeBoardOut() {
    if (auto* fader = _board.Object().Get<CrossFader>()) fader->Fade(0, 0.6f);
}

Routine Results::Enter() {
    FadeBoardOut();
    Start(_design.bar.BlinkProgressBar());
    // These routines run side by side; the growing delays bring the rows in one after another.
    Start(BloopWinRect(view.winTitle, 0.4f, _curves.smoothEnd));
    Start(BloopWinRect(view.coinsWonRow, 0.6f, _curves.smoothEnd));
    Start(BloopWinRect(_design.bar.view.progressContainer, 0.8f, _curves.smoothEnd));
    Start(BloopWinRect(view.rewardBtn, 1.2f, _board.bloopZeroAC));
    Start(BloopWinRect(view.nextBtn, 1.5f, _board.bloopZeroAC));
    if (StaticData::mode == Mode::Quest)
        Start(BloopWinRect(view.youDidBetterThanText, 1.7f, _board.bloopZeroAC));
    Start(_gift.ShakeGift());
    view.winScreen->SetActive(true);

    const Ref<CanvasGroup> group = view.winScreen->GetOrAdd<CanvasGroup>();
    for (float t = 0; t < 1; t += 2 * Clock::Delta()) {
        group->alpha = t;
        co_await NextFrame();
    }
    // The loop stops before it draws t = 1, which would leave the panel slightly transparent.
    group->alpha = 1;
    PlaySound(Sounds::Victory, 0.1f);
    if (ShowsCoins()) Start(_coins.AnimationWonCoins(view.wonCoinGO));
}

void Results::PlayRewarded() {
    // The ad may outlast the board, and pays all the same.
    NorvikSdk::ShowRewarded("coins_rv", false, [results = Ref(*this), extra = ExtraCoins()](bool success) {
        if (!success) return;
        // The amount was captured when the ad was asked for, so paying reads no member of the
        // results.
        StaticData::playerData.coins += extra;
        StaticFunction::SavePlayerData();
        if (results) results->ShowMultiplied();
    });
}

void Results::ShowMultiplied() {
    // The board listens to this and takes the reward button out of use.
    rewarded.Raise();
    view.coinsWonText->text = Gain(_coinsWon + ExtraCoins());
    _coins.ShowCount();
    Start(_coins.AnimationWonCoins(view.wonCoinGO));
}

}  // namespace glimmora
