#include "engine/async/task.h"

#include <unordered_set>
#include <utility>

#include "engine/base/log.h"

namespace glimmora {
namespace {

/// The coroutines that have suspended and not ended, so that shutting down can free them.
std::unordered_set<detail::TaskFrame*> waitingFrames;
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
    waitingFrames.erase(this);
    _state->Finish(_outcome ? *_outcome : std::make_exception_ptr(Cancelled()));
}

void TaskFrame::SuspendOn(TaskState& awaited, std::coroutine_handle<> self) {
    _self = self;
    waitingFrames.insert(this);
    awaited.continuations.emplace_back([frame = Ref(this)] {
        if (frame) frame->_owner.IsAlive() ? frame->_self.resume() : frame->_self.destroy();
    });
}

void TaskFrame::DropAll() {
    droppingFrames = true;
    while (!waitingFrames.empty()) (*waitingFrames.begin())->_self.destroy();
    droppingFrames = false;
}

}  // namespace detail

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
