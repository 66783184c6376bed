#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/base/ref.h"

namespace glimmora {

/// What a routine waits for between two steps.
class Wait {
public:
    enum class Kind { GameTime, RealTime };

    Wait(Kind waitKind, double waitSeconds) : kind(waitKind), seconds(waitSeconds) {}

    Kind kind;
    double seconds;
};

inline Wait NextFrame() {
    return {Wait::Kind::RealTime, 0};
}
/// Game time.
inline Wait Seconds(double seconds) {
    return {Wait::Kind::GameTime, seconds};
}
inline Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealTime, seconds};
}

/// The length of the fixed step, in seconds of game time.
inline constexpr float kFixedDelta = 0.02f;
/// Until game time reaches the next multiple of `kFixedDelta`.
Wait NextFixedStep();

namespace detail {
struct RoutineRun;
}

/// A coroutine that is stepped at most once a frame. `Component::StartRoutine` runs its first step at once.
/// It may `co_await` a `Wait`, or another routine, which then runs to its end in this one's place.
///
///     Routine Pop::Grow() {
///         for (float t = 0; t < 1; t += 3 * Clock::Delta()) {
///             Rect().scale = Vec2(curve(t));
///             co_await NextFrame();
///         }
///     }
///
/// Take parameters by value, and scene objects other than the owner's own as `Ref`.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_frame) _frame.destroy();
    }

private:
    friend struct detail::RoutineRun;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

struct Routine::promise_type {
    /// Waits for another routine, which the `co_await` expression keeps alive.
    class Nested {
    public:
        explicit Nested(Frame inner) : _inner(inner) {}

        bool await_ready() const noexcept { return false; }
        void await_suspend(Frame outer) const;
        void await_resume() const;

    private:
        Frame _inner;
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    std::suspend_always await_transform(Wait wait) const;
    Nested await_transform(const Routine& inner) const { return Nested(inner._frame); }

    detail::RoutineRun* run = nullptr;
    std::exception_ptr error;
};

/// Refers to a started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineRun> run) : _run(std::move(run)) {}

    bool IsRunning() const;
    /// A routine may stop itself: it then ends at its next wait.
    void Stop() const;

private:
    std::weak_ptr<detail::RoutineRun> _run;
};

/// The routines that are running. Components start theirs through `Component::StartRoutine`.
namespace Routines {

RoutineHandle Start(Owner owner, Routine routine);
/// Stops every routine of that owner.
void Stop(const Owner& owner);

/// For the frame cycle.
void Step();
void DropAll();

}  // namespace Routines
}  // namespace glimmora
