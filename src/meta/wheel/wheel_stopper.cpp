#include "meta/wheel/wheel_stopper.h"

#include "engine/base/clock.h"
#include "meta/wheel/wheel_pieces.h"

namespace glimmora {
namespace {

/// A pin touches the flap from so many degrees before the top to as many after it.
constexpr float kReach = 5;
constexpr float kFullDeflection = 34;
constexpr float kSwingRate = 26;
constexpr float kDamping = 9;
constexpr float kSettleSeconds = 0.7f;

}  // namespace

void WheelStopper::OnFrame() {
    const float turned = std::exchange(_lastRotation, wheel->rect.rotation) - wheel->rect.rotation;
    const float sinceTouch = -wheel->rect.rotation + kPieceAngle / 2 + kReach;
    const float pinProgress = sinceTouch - kPieceAngle * std::floor(sinceTouch / kPieceAngle);
    // A wheel that was set to another piece, and not turned there, touches nothing.
    const bool passedPin = pinProgress < turned && turned < kPieceAngle;
    _isPlay = pinProgress < 2 * kReach || passedPin;

    _freeSeconds = _isPlay ? 0 : _freeSeconds + Clock::Delta();
    const float swing =
        _releaseAngle * std::exp(-kDamping * _freeSeconds) * std::cos(kSwingRate * _freeSeconds);
    if (_isPlay) _releaseAngle = kFullDeflection * Clamp01(pinProgress / (2 * kReach));
    Rect().rotation = _isPlay ? _releaseAngle : _freeSeconds < kSettleSeconds ? swing : 0;
}

}  // namespace glimmora
