/*
 * Keeps unfinished delays in one list, each a deadline paired with the completion behind its task.
 * `Delays::Step` succeeds those whose deadline is reached, which resumes whoever awaits them.
 * Cancellable delays, races and time limits add no timers of their own kind: they join tasks
 * through `OnDone`, where the first ending wins.
 */
#include "engine/async/delay.h"

#include <utility>
#include <vector>

#include "engine/async/deadline.h"

namespace glimmora {
namespace {

struct PendingDelay {
    Deadline deadline;
    Completion<> completion;
};

std::vector<PendingDelay> pending;

Completion<> Schedule(double seconds) {
    return pending.emplace_back(PendingDelay{Deadline(RealSeconds(seconds)), {}}).completion;
}

}  // namespace

Task<> Delay(double seconds) {
    return seconds > 0 ? Schedule(seconds).GetTask() : CompletedTask();
}

Task<> Delay(double seconds, const Cancellation& cancellation) {
    const Completion<> completion;
    cancellation.Signal().OnDone([completion] { completion.Cancel(); });
    Delay(seconds).OnDone([completion] { completion.Succeed(); });
    return completion.GetTask();
}

Task<> DelayOneFrame() {
    // Zero seconds still waits, since a deadline is not reached in its own frame.
    return Schedule(0).GetTask();
}

Task<int> Race(const AnyTask& first, const AnyTask& second) {
    const Completion<int> winner;
    first.OnDone([winner] { winner.Succeed(0); });
    second.OnDone([winner] { winner.Succeed(1); });
    return winner.GetTask();
}

Task<bool> EndsWithin(AnyTask task, double seconds) {
    const Task<int> race = Race(task, Delay(seconds));
    const int winner = co_await race;
    co_return winner == 0;
}

void Delays::Step() {
    // Collected first: succeeding one resumes coroutines that may schedule more, which must not
    // grow `pending` during the erase.
    std::vector<Completion<>> due;
    std::erase_if(pending, [&](const PendingDelay& delay) {
        if (delay.deadline.IsReached()) due.push_back(delay.completion);
        return delay.deadline.IsReached();
    });
    for (const auto& completion : due) completion.Succeed();
}

void Delays::DropAll() {
    const auto dropped = std::exchange(pending, {});
}

}  // namespace glimmora
