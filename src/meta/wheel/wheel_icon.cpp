/*
 * Each frame shows either the countdown or the dot, and starts a new hop once the last one and its
 * rest are over.
 */
#include "meta/wheel/wheel_icon.h"

namespace glimmora {
namespace {

constexpr float kHopHeight = 10;
constexpr float kRestSeconds = 3;

}  // namespace

void WheelIcon::OnEnable() {
    _allowance = SpinAllowance::FromRemoteConfig();
    _allowance.EnsurePeriodEnds();
    OnFrame();
}

void WheelIcon::OnFrame() {
    // Asks for the time and not `CanFreeSpin`, which would begin the new period.
    const bool isFree = _allowance.SecondsLeft() == 0;
    notif->SetActive(isFree);
    countdownText->SetActive(!isFree);
    if (!isFree) {
        countdownLabel->text = _allowance.CountdownText();
    } else if (!_bounce.IsRunning()) {
        _bounce = StartRoutine(Bounce());
    }
}

Routine WheelIcon::Bounce() {
    for (float t = 0; t < 1; t += Clock::Delta()) {
        Lift(kHopHeight * bounceAC(t));
        co_await NextFrame();
    }
    Lift(0);
    co_await Seconds(kRestSeconds);
}

void WheelIcon::Lift(float height) {
    // Moves by the change only, from 4 to 7 by 3, so the button's own position is kept.
    luckyWheelBtn->rect.position.y += height - std::exchange(_lift, height);
}

}  // namespace glimmora
