/*
 * Draws a band-shaped hole by moving three ordinary holes of the inverted mask. The drawer checks
 * room and pictures, keeps one BandMaskController per id and calls Process on it in OnFrame. A
 * controller shares its three rect objects with the mask and animates the band by changing them.
 * Its phases run from CircleIn to Ended; Stop jumps to BandOut, and an ended controller is dropped
 * from the map.
 */
#include "tutorial/effects/band_mask.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace glimmora {
namespace {

// Duration keeps its default of 0, so the hole stays until RemoveHoles takes it away.
SingleMaskData GrowingHole(const Sprite& mask, Ease ease, float durationIn, float durationOut) {
    return {{.DurationIn = durationIn,
             .DurationOut = durationOut,
             .EaseIn = ease,
             .EaseOut = ease,
             .StartSizeX = 0,
             .StartSizeY = 0},
            mask};
}

}  // namespace

BandMaskController::BandMaskController(MultipleInvertedMaskController& brain,
                                       std::shared_ptr<const RectProvider> target, const BandMaskData& data)
    : _brain(brain), _target(std::move(target)), _data(data) {
    const std::optional<ScreenRect> rect = _target->TryGetScreenRect();
    if (!rect) return;
    _firstScreenRect = _lastScreenRect = *rect;

    const auto addHole = [&](Vec2 size, const SingleMaskData& look) {
        auto hole = std::make_shared<DefaultRectProvider>(ScreenRect{rect->Center, size, rect->Rotation});
        brain.AddEffect(hole, look);
        return hole;
    };
    const auto end = GrowingHole(data.ExtremityTexture, data.CircleEase, data.CircleIn(), data.CircleOut());
    _leftEnd = addHole(Vec2(rect->Size.y), end);
    _rightEnd = addHole(Vec2(rect->Size.y), end);
    // Full width but no height keeps the middle out of sight until Stretch first sets its size.
    _middle = addHole({rect->Size.x, 0}, GrowingHole(data.LengthTexture, data.BandEase, 0, 0));
    Enter(Phase::CircleIn);
}

void BandMaskController::Process() {
    switch (_phase) {
        case Phase::CircleIn:
            if (Advance(_data.CircleIn())) Enter(Phase::BandIn);
            break;
        case Phase::BandIn:
            // FollowTarget has already entered BandOut when it fails. Going on from here could let
            // Advance enter Idle and undo the closing.
            if (!FollowTarget()) break;
            Stretch(ShareOf(_data.BandIn()));
            if (Advance(_data.BandIn())) Enter(Phase::Idle);
            break;
        case Phase::Idle:
            if (!FollowTarget()) break;
            Stretch(1);
            if (_data.Duration > 0 && Advance(_data.Duration)) Stop();
            break;
        case Phase::BandOut:
            // Closing works from the last known rectangle, so it also runs when the target is
            // gone.
            Stretch(1 - ShareOf(_data.BandOut()));
            if (Advance(_data.BandOut())) RemoveHoles();
            break;
        case Phase::CircleOut:
            if (Advance(_data.CircleOut())) Enter(Phase::Ended);
            break;
        case Phase::Ended: break;
    }
}

void BandMaskController::Stop() {
    if (!IsClosing()) Enter(Phase::BandOut);
}

void BandMaskController::Enter(Phase phase) {
    _phase = phase;
    _timer = 0;
}

bool BandMaskController::Advance(float duration) {
    _timer += Clock::Delta();
    return _timer >= duration;
}

bool BandMaskController::FollowTarget() {
    const std::optional<ScreenRect> rect = _target->TryGetScreenRect();
    if (rect) {
        _lastScreenRect = *rect;
    } else {
        Stop();
    }
    return rect.has_value();
}

void BandMaskController::Stretch(float progress) {
    const float eased = Evaluate(_data.BandEase, progress);
    _leftEnd->Rect.Center = Lerp(_lastScreenRect.Center, _firstScreenRect.Left(), eased);
    _rightEnd->Rect.Center = Lerp(_lastScreenRect.Center, _firstScreenRect.Right(), eased);
    _middle->Rect.Size = _lastScreenRect.Size * Vec2(eased, 1);
}

void BandMaskController::RemoveHoles() {
    // Emptying the middle leaves only the ends to be seen. They shrink over the CircleOut time
    // that they were given as their own DurationOut, and the phase of that name waits for them.
    _middle->Rect.Size = {};
    for (const auto& hole : {_middle, _rightEnd, _leftEnd}) _brain->RemoveEffect(*hole);
    Enter(Phase::CircleOut);
}

int MultipleInvertedMaskBandDrawer::AddEffect(std::shared_ptr<const RectProvider> target,
                                              const BandMaskData& data) {
    // The controller's constructor does not look at what its three AddEffect calls return, so room
    // and pictures have to be settled before it runs.
    if (brain->RemainingTarget() < BandMaskController::kTargetsNeeded) {
        Log::Info("Not enough Targets remaining in the controller");
        return kNoEffect;
    }
    if (!brain->TryAddNewTexture(data.ExtremityTexture) || !brain->TryAddNewTexture(data.LengthTexture)) {
        return kNoEffect;
    }
    Log::Info("Add effect ");
    _controllers.try_emplace(_id, *brain, std::move(target), data);
    return _id++;
}

void MultipleInvertedMaskBandDrawer::RemoveEffect(int id) {
    const auto band = _controllers.find(id);
    if (band != _controllers.end()) band->second.Stop();
}

void MultipleInvertedMaskBandDrawer::OnFrame() {
    for (auto& [id, band] : _controllers) band.Process();
    std::erase_if(_controllers, [](const auto& entry) { return !entry.second.IsRunning(); });
}

}  // namespace glimmora
