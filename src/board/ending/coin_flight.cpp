#include "board/ending/coin_flight.h"

#include "engine/animation/tweens.h"
#include "meta/audio/audio_manager.h"
#include "meta/popups/rate_manager.h"
#include "puzzle/state/static_data.h"

namespace glimmora {
namespace {

/// From the middle of the counter's left end.
constexpr Vec2 kLandingPlace{45, 0};
constexpr Vec2 kLandingSize{50, 50};
constexpr float kGrowSeconds = 0.35f;
constexpr float kShrinkSeconds = 0.25f;

}  // namespace

void CoinFlight::SetUp() {
    view.coinContainer->SetActive(false);
    view.rateManager->Object().SetActive(false);
}

void CoinFlight::ShowCount() {
    view.coinCount->text = std::to_string(StaticData::playerData.coins);
}

void CoinFlight::KeepCounter() {
    _visit.Stop();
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
    KeepCounter();
    _visit = Start(VisitCounter(entry));
}

Routine CoinFlight::VisitCounter(Ref<SceneObject> source) {
    co_await Seconds(kGrowSeconds);
    co_await AnimationWonCoins(source);

    _counterScale = Tweens::Scale(*view.coinContainer, 0, kShrinkSeconds).OnComplete([this] {
        view.coinContainer->SetActive(false);
        view.coinContainer->rect.scale = Vec2(1);
    });
}

Routine CoinFlight::AnimationWonCoins(Ref<SceneObject> source) {
    co_await Seconds(0.5);
    co_await SendCoins(source, 5, 0.2f);
    view.rateManager->ShowRate();
}

Routine CoinFlight::SendCoins(Ref<SceneObject> source, int count, float interval) {
    Start(WaitAndPlayCoinSound());
    for (int i = 0; i < count; ++i) {
        SceneObject& coin = Instantiate(view.coinPrefab, *view.coinContainer);
        coin.rect.anchorMin = coin.rect.anchorMax = Anchor::kLeft;
        coin.SetScreenPosition(source->ScreenBounds().Center());
        Start(MoveCoinToCoinContainer(coin));
        co_await Seconds(interval);
    }
}

Routine CoinFlight::WaitAndPlayCoinSound() {
    co_await Seconds(0.7);
    PlaySound(Sounds::Coins, 0.3f);
}

Routine CoinFlight::MoveCoinToCoinContainer(Ref<SceneObject> coin) {
    const RectTransform start = coin->rect;
    for (float t = 0; t < 1; t += 1.5f * Clock::Delta()) {
        coin->rect.position = Lerp(start.position, kLandingPlace, _curves.smoothStartEnd(t));
        coin->rect.size = Lerp(start.size, kLandingSize, t);
        co_await NextFrame();
    }
    coin->Destroy();
}

}  // namespace glimmora
