/*
 * Plays tweens and sequences from one list that owns them, while handles only refer to them
 * weakly. `Step` adds the frame's time to each tween that plays itself and seeks it there; a
 * sequence seeks its children in turn, at times counted from their starts. Killing only sets a
 * flag, and `Step` drops what has ended after all have moved. Callbacks run in the middle of a
 * seek and may change any tween, which is why state is checked again after them.
 */
#include "engine/animation/tween.h"

#include <limits>
#include <utility>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace glimmora {

/// A tween or a sequence. Its time runs from 0 through its delay and then through every repetition.
struct detail::TweenState {
    struct Child {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    static constexpr float kForever = std::numeric_limits<float>::infinity();

    explicit TweenState(Owner tweenOwner) : owner(std::move(tweenOwner)) {}

    bool IsLive() const { return !killed && owner.IsAlive(); }
    bool IsPlaying() const { return IsLive() && !completed; }

    // A delay of 0.5 and two passes of 1 second make 2.5; the delay is not repeated.
    float Length() const { return repeats < 0 ? kForever : delay + duration * static_cast<float>(repeats); }

    /// Shows the state at `time`, and makes the calls that are due on the way there. Any of those calls may
    /// kill or complete the tween, so each step asks whether it still plays.
    void Seek(float time) {
        const bool over = time >= Length();
        // A completed tween ignores times past its end, but an earlier time revives it, as when a
        // yoyo sequence runs backwards over it.
        if (!IsLive() || time < delay || (completed && over)) return;
        completed = false;
        started = true;
        // Taken out as it is called, so the starting value is read once and later passes start
        // from that same value.
        if (begin) apply = std::exchange(begin, {})();
        Call(std::exchange(onStart, {}));

        // With a delay of 0.5 and a duration of 1, time 3 gives 2.5 passes: `pass` is 2 and the
        // progress 0.5. At the end of three passes `pass` stays 2, so the progress is 1 and not 0
        // of a fourth.
        const float passes =
            over || duration <= 0 ? static_cast<float>(std::max(repeats, 1)) : (time - delay) / duration;
        const float pass = over ? passes - 1 : std::floor(passes);
        if (std::exchange(lastPass, pass) < pass && !yoyo) {
            // A long frame may skip the end of a pass, but the children's last calls must not be lost.
            Show(1);
            // Every child starts after minus infinity, so all are rewound and their `onComplete`
            // can come due again in the next pass.
            RewindChildren(-kForever);
        }
        // Odd passes run backwards: 1.25 passes show 0.75, and a yoyo of two passes ends at 0,
        // where it began.
        const bool backwards = yoyo && std::fmod(pass, 2.0f) == 1;
        Show(Evaluate(ease, backwards ? 1 - (passes - pass) : passes - pass));
        if (!IsPlaying()) return;

        // Set before the callbacks, so that a `Complete` called from one of them does not run the
        // end twice.
        completed = over;
        Call(onUpdate);
        if (over) Call(onComplete);
    }

    void Show(float progress) {
        if (apply && IsPlaying()) apply(progress);
        if (progress != 1) RewindChildren(progress * duration);
        for (std::size_t i = 0; i < children.size() && IsPlaying(); ++i) {
            // A copy, since a callback may insert children and so move the vector's elements.
            const Child child = children[i];
            // At the end each child gets its own full length, as rounding in the subtraction could
            // leave it just short.
            child.tween->Seek(progress == 1 ? child.tween->Length() : progress * duration - child.start);
        }
    }

    /// Undoes the children that start after `time`, last first: several may move one value.
    void RewindChildren(float time) {
        for (std::size_t i = children.size(); i-- > 0 && IsPlaying();) {
            const Child child = children[i];
            if (time - child.start < child.tween->delay) child.tween->Rewind();
        }
    }

    void Rewind() {
        // Clearing `started` makes a second rewind do nothing. `begin` and `onStart` are not
        // restored, so they stay spent.
        if (!IsLive() || !std::exchange(started, false)) return;
        completed = false;
        lastPass = 0;
        if (apply) apply(0);
        RewindChildren(-kForever);
    }

    void Call(const std::function<void()>& callback) const {
        if (callback && IsLive()) callback();
    }

    void KillOwnedBy(const Owner& target) {
        // Children may have other owners than their sequence, so each is asked, and a kill is
        // never taken back.
        killed |= owner == target;
        for (const Child& child : children) child.tween->KillOwnedBy(target);
    }

    Owner owner;
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int repeats = 1;
    bool yoyo = false;
    bool unscaled = false;
    std::function<Tween::Apply()> begin;
    Tween::Apply apply;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    std::vector<Child> children;
    // The start of the tween appended last, which is where `Join` puts the next one.
    float lastAppended = 0;
    bool inSequence = false;

    // Advanced by `Step` only; a child's time comes from its sequence instead.
    float elapsed = 0;
    float lastPass = 0;
    bool started = false;
    bool completed = false;
    bool killed = false;
};

namespace {

using State = detail::TweenState;

std::vector<std::shared_ptr<State>> playing;

template <class Change>
void Edit(const std::weak_ptr<State>& handle, Change change) {
    if (const auto state = handle.lock()) change(*state);
}

bool PlaysItself(const State& state) {
    return state.IsPlaying() && !state.inSequence;
}

}  // namespace

Tween::Tween(Owner owner, float duration, std::function<Apply()> begin) {
    const auto& state = playing.emplace_back(std::make_shared<State>(std::move(owner)));
    state->duration = std::max(duration, 0.0f);
    state->begin = std::move(begin);
    _state = state;
}

Tween Tween::Eased(Ease ease) const {
    Edit(_state, [&](State& state) { state.ease = ease; });
    return *this;
}

Tween Tween::After(float delay) const {
    Edit(_state, [&](State& state) { state.delay = delay; });
    return *this;
}

Tween Tween::Unscaled() const {
    Edit(_state, [](State& state) { state.unscaled = true; });
    return *this;
}

Tween Tween::Repeated(int count, bool yoyo) const {
    Edit(_state, [&](State& state) {
        state.repeats = count == 0 ? 1 : count;
        state.yoyo = yoyo;
    });
    return *this;
}

Tween Tween::OnStart(std::function<void()> callback) const {
    Edit(_state, [&](State& state) { state.onStart = std::move(callback); });
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    Edit(_state, [&](State& state) { state.onUpdate = std::move(callback); });
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    Edit(_state, [&](State& state) { state.onComplete = std::move(callback); });
    return *this;
}

bool Tween::IsActive() const {
    const auto state = _state.lock();
    return state && state->IsPlaying();
}

void Tween::Kill() const {
    Edit(_state, [](State& state) { state.killed = true; });
}

void Tween::Complete() const {
    Edit(_state, [](State& state) {
        // An endless tween has no end to jump to, so it is cut to one pass first.
        if (state.repeats < 0) state.repeats = 1;
        state.Seek(state.Length());
    });
}

Sequence::Sequence(Owner owner) : Tween(std::move(owner), 0, nullptr) {
    Eased(Ease::Linear);
}

Sequence Sequence::Append(const Tween& tween) const {
    // The present end becomes the new start: after tweens of 1 and 2 seconds, the second starts at
    // 1, the duration is 3, and a `Join` would start at 1 too.
    Edit(_state, [](State& state) { state.lastAppended = state.duration; });
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    Edit(_state, [&](const State& state) { Insert(state.lastAppended, tween); });
    return *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
    const auto child = tween._state.lock();
    if (!child) return *this;
    child->inSequence = true;
    // An endless child would make the sequence's own duration infinite.
    if (child->repeats < 0) child->repeats = 1;
    Edit(_state, [&](State& state) {
        // In order of their starts, so that one long frame plays them as many short ones would.
        const auto later = std::ranges::upper_bound(state.children, time, {}, &State::Child::start);
        // A child with an equal start goes after those already there, so they play in the order of
        // adding.
        state.children.insert(later, {time, child});
        state.duration = std::max(state.duration, time + child->Length());
    });
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    return Append(Tween(Owner::WholeRun(), seconds, nullptr));
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    // A tween without length completes as soon as its start is reached. `onComplete` is used
    // because `onStart` would be spent after the first pass of a repeated sequence.
    return Append(Tween(Owner::WholeRun(), 0, nullptr).OnComplete(std::move(callback)));
}

Sequence Sequence::InsertCallback(float time, std::function<void()> callback) const {
    return Insert(time, Tween(Owner::WholeRun(), 0, nullptr).OnComplete(std::move(callback)));
}

float Sequence::Duration() const {
    const auto state = _state.lock();
    return state ? state->duration : 0;
}

void Tweens::KillAll(const Owner& owner) {
    for (const auto& state : playing) state->KillOwnedBy(owner);
}

void Tweens::Step() {
    // A copy, since callbacks make and kill tweens.
    const auto current = playing;
    for (const auto& state : current) {
        // Asked again for each, since a callback earlier in this step may have killed it or put it
        // in a sequence.
        if (!PlaysItself(*state)) continue;
        state->elapsed += state->unscaled ? Clock::RealDelta() : Clock::Delta();
        try {
            state->Seek(state->elapsed);
        } catch (...) {
            // Otherwise it could throw again in every frame.
            state->killed = true;
            Log::Exception(std::current_exception());
        }
    }
    // Tweens that joined a sequence leave too; their sequence now keeps them alive.
    std::erase_if(playing, [](const auto& state) { return !PlaysItself(*state); });
}

void Tweens::DropAll() {
    // Emptied before the tweens are destroyed, so that whatever their callbacks hold finds a whole
    // list if its destructor reaches it.
    const auto dropped = std::exchange(playing, {});
}

}  // namespace glimmora
