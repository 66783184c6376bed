#include "engine/async/task.h"

#include <algorithm>
#include <utility>

#include "engine/async/orphans.h"
#include "engine/base/log.h"

namespace glimmora {
namespace {

struct WaitingFrame {
    Owner owner;
    std::coroutine_handle<> coroutine;
};

/// The coroutines that have suspended and not ended, oldest first.
std::vector<WaitingFrame> waitingFrames;
bool droppingFrames = false;

TaskStatus StatusOf(const std::exception_ptr& failure) {
    if (!failure) return TaskStatus::Succeeded;
    try {
        std::rethrow_exception(failure);
    } catch (const Cancelled&) {
        return TaskStatus::Cancelled;
    } catch (...) {
        return TaskStatus::Faulted;
    }
}

}  // namespace

namespace detail {

void TaskState::Finish(std::exception_ptr failure) {
    if (status != TaskStatus::Pending) return;
    status = StatusOf(failure);
    error = std::move(failure);
    for (const auto& continuation : std::exchange(continuations, {})) {
        if (!droppingFrames) Log::Guard(continuation);
    }
}

TaskFrame::TaskFrame(std::shared_ptr<TaskState> state, Owner owner)
    : _state(std::move(state)), _owner(std::move(owner)) {}

// The task ends here rather than in the body, so that its locals are gone before anybody hears of it.
TaskFrame::~TaskFrame() {
    Untrack();
    std::erase_if(waitingFrames, [this](const WaitingFrame& frame) { return frame.coroutine == _self; });
    _state->Finish(_outcome ? *_outcome : std::make_exception_ptr(Cancelled()));
}

void TaskFrame::SuspendOn(TaskState& awaited, std::coroutine_handle<> self) {
    if (!std::exchange(_self, self)) waitingFrames.push_back({_owner, self});
    awaited.continuations.emplace_back([frame = Ref(this)] {
        if (frame) frame->_owner.IsAlive() ? frame->_self.resume() : frame->_self.destroy();
    });
}

void TaskFrame::DropAll() {
    droppingFrames = true;
    while (!waitingFrames.empty()) waitingFrames.back().coroutine.destroy();
    droppingFrames = false;
}

}  // namespace detail

void Orphans::CancelTasks() {
    const auto isOrphan = [](const WaitingFrame& frame) { return !frame.owner.IsAlive(); };
    // Searched anew each time, since ending one resumes its waiters.
    while (true) {
        const auto orphan = std::ranges::find_if(waitingFrames, isOrphan);
        if (orphan == waitingFrames.end()) return;
        orphan->coroutine.destroy();
    }
}

void AnyTask::OnDone(std::function<void()> continuation) const {
    if (IsDone()) {
        continuation();
    } else {
        _state->continuations.push_back(std::move(continuation));
    }
}

void AnyTask::Forget() const {
    // A plain pointer: the state is there when it calls back, and must not keep itself alive.
    OnDone([state = _state.get()] {
        if (state->status == TaskStatus::Faulted) Log::Exception(state->error);
    });
}

void AnyTask::RequireSuccess() const {
    if (!IsDone()) throw std::logic_error("The task has not ended yet.");
    if (_state->error) std::rethrow_exception(_state->error);
}

Task<> CompletedTask() {
    const Completion<> completion;
    completion.Succeed();
    return completion.GetTask();
}

}  // namespace glimmora
