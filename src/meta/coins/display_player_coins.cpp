#include "meta/coins/display_player_coins.h"

#include "engine/animation/tweens.h"
#include "engine/base/clock.h"
#include "engine/scene/scene_object.h"
#include "puzzle/state/static_data.h"

namespace glimmora {
namespace {

constexpr float kGrowSeconds = 0.35f;
constexpr float kShrinkSeconds = 0.25f;
constexpr int kCoinCount = 5;
constexpr double kFirstCoinDelay = 0.5;
constexpr double kCoinInterval = 0.2;
constexpr float kFlightsPerSecond = 1.5f;
constexpr Vec2 kLandingPosition{45, 0};
constexpr Vec2 kLandingSize{50, 50};

}  // namespace

void DisplayPlayerCoins::Render(SceneObject* from) {
    Object().SetActive(true);
    value->text = std::to_string(StaticData::playerData.coins);
    if (!from) return;

    StopAnimation();
    const Ref<SceneObject> origin = from->Parent();
    _scaling = Tweens::Scale(Object(), 1, kGrowSeconds).Eased(Ease::OutBack).OnComplete([this, origin] {
        StartRoutine(AnimationWonCoins(origin));
    });
}

void DisplayPlayerCoins::OnEnable() {
    Render();
}

void DisplayPlayerCoins::StopAnimation() {
    StopAllRoutines();
    _scaling.Kill();
    for (const auto& coin : std::exchange(_coins, {})) {
        if (coin) coin->Destroy();
    }
}

Routine DisplayPlayerCoins::AnimationWonCoins(Ref<SceneObject> origin) {
    RoutineHandle lastFlight;
    for (int i = 0; i < kCoinCount; ++i) {
        const Wait pause = RealSeconds(i == 0 ? kFirstCoinDelay : kCoinInterval);
        co_await pause;
        if (!origin) break;
        _coins.emplace_back(Instantiate(wonCoinGO, *origin));
        lastFlight = StartRoutine(MoveCoinToCoinContainer(_coins.back()));
    }
    while (lastFlight.IsRunning()) co_await NextFrame();

    _scaling = Tweens::Scale(Object(), 0, kShrinkSeconds).OnComplete([this] {
        Rect().scale = Vec2(1);
        Object().SetActive(false);
    });
}

Routine DisplayPlayerCoins::MoveCoinToCoinContainer(Ref<SceneObject> coin) {
    const Vec2 onScreen = coin->ScreenPosition();
    coin->SetParent(Object());
    coin->rect.anchorMin = coin->rect.anchorMax = Anchor::kLeft;
    coin->SetScreenPosition(onScreen);

    const RectTransform start = coin->rect;
    for (float t = 0; t < 1; t += kFlightsPerSecond * Clock::Delta()) {
        coin->rect.position = Lerp(start.position, kLandingPosition, smoothStartEnd(t));
        coin->rect.size = Lerp(start.size, kLandingSize, t);
        co_await NextFrame();
    }
    coin->Destroy();
}

}  // namespace glimmora
