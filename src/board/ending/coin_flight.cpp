/*
 * Shows the coin counter and flies coins into it. The counter either stays, after KeepCounter or
 * SlideCounterIn, or pays a visit: UpdateCoins shows it, and VisitCounter sends the coins and then
 * shrinks it away. `_visit` and `_counterScale` hold the two stages of a visit, so KeepCounter can
 * end either.
 */
#include "board/ending/coin_flight.h"

#include "engine/animation/tweens.h"
#include "meta/audio/audio_manager.h"
#include "meta/coins/flying_coins.h"
#include "meta/popups/rate_manager.h"
#include "puzzle/state/static_data.h"

namespace glimmora {

void CoinFlight::SetUp() {
    view.coinContainer->SetActive(false);
    view.rateManager->Object().SetActive(false);
}

void CoinFlight::ShowCount() {
    view.coinCount->text = std::to_string(StaticData::playerData.coins);
}

void CoinFlight::KeepCounter() {
    _visit.Stop();
    // A visit's last tween shrinks the counter and then hides it, so it has to end before the
    // counter is set to full size.
    _counterScale.Kill();
    view.coinContainer->rect.scale = Vec2(1);
    view.coinContainer->SetActive(true);
    ShowCount();
}

void CoinFlight::SlideCounterIn() {
    KeepCounter();
    Start(BloopWinRect(view.coinContainer, 0.2f, _curves.smoothEnd));
}

void CoinFlight::UpdateCoins(SceneObject& entry) {
    // Ends an earlier visit first, which would otherwise hide the counter while the new coins are
    // still flying.
    KeepCounter();
    _visit = Start(VisitCounter(entry));
}

Routine CoinFlight::VisitCounter(Ref<SceneObject> source) {
    co_await Seconds(FlyingCoins::kCounterGrowth);
    co_await AnimationWonCoins(source);

    _counterScale = Tweens::Scale(*view.coinContainer, 0, FlyingCoins::kCounterShrinking).OnComplete([this] {
        view.coinContainer->SetActive(false);
        view.coinContainer->rect.scale = Vec2(1);
    });
}

Routine CoinFlight::AnimationWonCoins(Ref<SceneObject> source) {
    co_await Seconds(FlyingCoins::kFirstDelay);
    co_await SendCoins(source, FlyingCoins::kCount, FlyingCoins::kInterval);
    view.rateManager->ShowRate();
}

Routine CoinFlight::SendCoins(Ref<SceneObject> source, int count, float interval) {
    // Not awaited, so the sound comes once, 0.7 seconds after the start, whatever the number of
    // coins.
    Start(WaitAndPlayCoinSound());
    for (int i = 0; i < count; ++i) {
        SceneObject& coin = Instantiate(view.coinPrefab, *view.coinContainer);
        coin.SetScreenPosition(source->ScreenBounds().Center());
        Start(FlyingCoins::MoveCoinToCoinContainer(coin, view.coinContainer, _curves.smoothStartEnd));
        // The last coin is followed by a wait too: 5 coins at 0.1 seconds take about 0.5 seconds.
        co_await Seconds(interval);
    }
}

Routine CoinFlight::WaitAndPlayCoinSound() {
    co_await Seconds(0.7);
    PlaySound(Sounds::Coins, 0.3f);
}

}  // namespace glimmora
