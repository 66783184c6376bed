/*
 * Shows the coin count and, given a source, runs a chain: the counter grows, coins are launched
 * one by one, the last flight is awaited, and the counter shrinks and hides. StopAnimation breaks
 * the chain at any stage, both before a new run and on disabling.
 */
#include "meta/coins/display_player_coins.h"

#include "engine/animation/tweens.h"
#include "engine/scene/scene_object.h"
#include "meta/coins/flying_coins.h"
#include "puzzle/state/static_data.h"

namespace glimmora {

void DisplayPlayerCoins::Render(SceneObject* from) {
    Object().SetActive(true);
    value->text = std::to_string(StaticData::playerData.coins);
    // OnEnable renders without a source and so ends here, leaving coin flights to explicit calls.
    if (!from) return;

    StopAnimation();
    const Ref<SceneObject> origin = from->Parent();
    _scaling = Tweens::Scale(Object(), 1, FlyingCoins::kCounterGrowth)
                   .Eased(Ease::OutBack)
                   .OnComplete([this, origin] { StartRoutine(AnimationWonCoins(origin)); });
}

void DisplayPlayerCoins::OnEnable() {
    Render();
}

void DisplayPlayerCoins::StopAnimation() {
    StopAllRoutines();
    _scaling.Kill();
    for (const auto& coin : std::exchange(_coins, {})) {
        // Coins that have landed are already destroyed, and their references test as empty.
        if (coin) coin->Destroy();
    }
}

Routine DisplayPlayerCoins::AnimationWonCoins(Ref<SceneObject> origin) {
    RoutineHandle lastFlight;
    for (int i = 0; i < FlyingCoins::kCount; ++i) {
        const Wait pause = RealSeconds(i == 0 ? FlyingCoins::kFirstDelay : FlyingCoins::kInterval);
        co_await pause;
        // The origin may vanish during the pause. No more coins are launched then, but those in
        // flight are still awaited.
        if (!origin) break;
        _coins.emplace_back(Instantiate(wonCoinGO, *origin));
        lastFlight =
            StartRoutine(FlyingCoins::MoveCoinToCoinContainer(_coins.back(), Object(), smoothStartEnd));
    }
    while (lastFlight.IsRunning()) co_await NextFrame();

    _scaling = Tweens::Scale(Object(), 0, FlyingCoins::kCounterShrinking).OnComplete([this] {
        // Restored before hiding, so that a later plain Render shows the counter at full size.
        Rect().scale = Vec2(1);
        Object().SetActive(false);
    });
}

}  // namespace glimmora
