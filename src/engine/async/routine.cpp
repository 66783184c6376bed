/*
 * Runs started routines as stacks of coroutine frames, innermost last. Awaiting a routine pushes
 * its frame, awaiting a `Wait` sets the run's single deadline, and `Routines::Step` resumes the
 * runs whose deadline is reached. Stopping only marks a run; its frames are destroyed once it
 * leaves the list and nobody else holds it.
 */
#include "engine/async/routine.h"

#include <cmath>
#include <vector>

#include "engine/async/deadline.h"
#include "engine/async/orphans.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace glimmora {

/// One started routine, with the routines it is waiting for.
struct detail::RoutineRun {
    RoutineRun(Owner runOwner, Routine outermost)
        : owner(std::move(runOwner)), routine(std::move(outermost)) {
        Enter(routine._frame);
    }

    bool IsOver() const { return stopped || stack.empty() || !owner.IsAlive(); }

    void Enter(Routine::Frame frame) {
        // Lets the awaits inside this frame find the run, so it must be set before the first
        // resume.
        frame.promise().run = this;
        stack.push_back(frame);
    }

    /// Runs until the innermost routine waits, or the outermost ends.
    void Step() {
        while (!IsOver()) {
            const Routine::Frame current = stack.back();
            current.resume();
            if (current.done()) {
                // An inner routine has ended, so the loop resumes the one that awaited it, in the
                // same frame.
                stack.pop_back();
            } else if (current == stack.back()) {
                // The top is unchanged, so the routine awaited a `Wait`. Had it awaited a routine,
                // the new top would run at once.
                return;
            }
        }
        if (const auto error = routine._frame.promise().error) Log::Exception(error);
    }

    Owner owner;
    Routine routine;
    std::vector<Routine::Frame> stack;
    Deadline deadline{NextFrame()};
    bool stopped = false;
};

namespace {

std::vector<std::shared_ptr<detail::RoutineRun>> runs;

}  // namespace

Wait NextFixedStep() {
    // At a game time of 0.05 the remainder is 0.01, so it waits 0.01; exactly on a multiple it
    // waits a whole step.
    return Seconds(kFixedDelta - std::fmod(Clock::GameTime(), kFixedDelta));
}

void Routine::promise_type::Nested::await_suspend(Frame outer) const {
    outer.promise().run->Enter(_inner);
}

void Routine::promise_type::Nested::await_resume() const {
    // Carries an inner routine's exception into the outer one, which may catch it; only what
    // escapes the outermost is logged.
    if (const auto error = _inner.promise().error) std::rethrow_exception(error);
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) const {
    run->deadline = Deadline(wait);
    return {};
}

bool RoutineHandle::IsRunning() const {
    const auto run = _run.lock();
    return run && !run->IsOver();
}

void RoutineHandle::Stop() const {
    if (const auto run = _run.lock()) run->stopped = true;
}

RoutineHandle Routines::Start(Owner owner, Routine routine) {
    const auto run = std::make_shared<detail::RoutineRun>(std::move(owner), std::move(routine));
    runs.push_back(run);
    run->Step();
    return RoutineHandle(run);
}

void Routines::Stop(const Owner& owner) {
    for (const auto& run : runs) run->stopped |= run->owner == owner;
}

void Routines::Step() {
    // A copy, since routines start others.
    const auto current = runs;
    for (const auto& run : current) {
        // Checked again for each run, since an earlier one may have stopped it or ended its owner.
        if (!run->IsOver() && run->deadline.IsReached()) run->Step();
    }
    Orphans::DropRoutines();
}

void Orphans::DropRoutines() {
    // Kept until the list is whole again: their locals may start others.
    const auto kept = runs;
    std::erase_if(runs, [](const auto& run) { return run->IsOver(); });
}

void Routines::DropAll() {
    const auto dropped = std::exchange(runs, {});
}

}  // namespace glimmora
