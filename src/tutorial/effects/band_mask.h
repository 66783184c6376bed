#pragma once

#include <map>

#include "tutorial/effects/inverted_mask.h"

namespace glimmora {

/// One hole in the shape of a band, made of three holes of the inverted mask: two round ends, which pop up
/// in the middle of the target and slide apart, and the stretch between them. It closes the same way.
class BandMaskController {
public:
    static constexpr int kTargetsNeeded = 3;

    /// Does not run when the target has no rectangle.
    BandMaskController(MultipleInvertedMaskController& brain, std::shared_ptr<const RectProvider> target,
                       const BandMaskData& data);

    bool IsRunning() const { return _phase != Phase::Ended; }
    bool IsClosing() const { return _phase >= Phase::BandOut; }

    /// Moves on by one frame.
    void Process();
    /// Starts closing, unless it is already.
    void Stop();

private:
    enum class Phase { CircleIn, BandIn, Idle, BandOut, CircleOut, Ended };

    void Enter(Phase phase);
    /// Lets the frame's time pass, and answers whether `duration` has.
    bool Advance(float duration);
    float ShareOf(float duration) const { return duration > 0 ? _timer / duration : 1; }
    /// Starts closing, and answers false, when the target has no rectangle any more.
    bool FollowTarget();
    void Stretch(float progress);
    void RemoveHoles();

    Ref<MultipleInvertedMaskController> _brain;
    std::shared_ptr<const RectProvider> _target;
    BandMaskData _data;
    Phase _phase = Phase::Ended;
    float _timer = 0;
    ScreenRect _firstScreenRect;
    ScreenRect _lastScreenRect;
    std::shared_ptr<DefaultRectProvider> _leftEnd;
    std::shared_ptr<DefaultRectProvider> _rightEnd;
    std::shared_ptr<DefaultRectProvider> _middle;
};

/// Runs the bands of one inverted mask.
class MultipleInvertedMaskBandDrawer : public Component, public EffectDrawer {
public:
    Ref<MultipleInvertedMaskController> brain;

    /// Answers with an id, or with `kNoEffect` when the mask has no room or refuses a picture.
    int AddEffect(std::shared_ptr<const RectProvider> target, const BandMaskData& data);
    void RemoveEffect(int id) override;

protected:
    void OnFrame() override;

private:
    int _id = 0;
    std::map<int, BandMaskController> _controllers;
};

}  // namespace glimmora
