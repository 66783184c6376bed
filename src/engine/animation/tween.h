#pragma once

#include <functional>
#include <memory>

#include "engine/animation/ease.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace glimmora {

namespace detail {
struct TweenState;
}

/// Refers to a change over game time. The change plays by itself from the next tween step, whether or not
/// the handle is kept, and ends early, without completing, when its owner is gone. An empty or ended handle
/// ignores everything. The makers are in "engine/animation/tweens.h".
class Tween {
public:
    /// Applies eased progress, usually 0 to 1.
    using Apply = std::function<void(float)>;

    Tween() = default;
    /// `begin` is called when the tween starts, after any delay, so it can read the value to start from.
    Tween(Owner owner, float duration, std::function<Apply()> begin);

    /// Out-quad unless set; a sequence's own time runs linearly unless set.
    Tween Eased(Ease ease) const;
    Tween After(float delay) const;
    /// Runs on real time.
    Tween Unscaled() const;
    /// Plays `count` times, or for ever when negative; every other time backwards for a `yoyo`.
    Tween Repeated(int count, bool yoyo = false) const;

    Tween OnStart(std::function<void()> callback) const;
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    bool IsActive() const;
    /// Stops it where it is.
    void Kill() const;
    /// Jumps to its end and completes.
    void Complete() const;

protected:
    friend class Sequence;

    std::weak_ptr<detail::TweenState> _state;
};

/// A tween made of others on one time line. Set each one up before adding it: the sequence takes it over.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Owner owner);

    /// After everything added so far.
    Sequence Append(const Tween& tween) const;
    /// Together with the tween appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float time, std::function<void()> callback) const;

    float Duration() const;
};

namespace Tweens {

/// Kills the tweens of that owner, also inside sequences.
void KillAll(const Owner& owner);

/// For the frame cycle.
void Step();
void DropAll();

}  // namespace Tweens
}  // namespace glimmora
