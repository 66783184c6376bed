#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/async/main_thread.h"
#include "engine/base/ref.h"

namespace glimmora {

/// What awaiting a cancelled task throws.
class Cancelled : public std::runtime_error {
public:
    Cancelled() : std::runtime_error("The task was cancelled.") {}
};

enum class TaskStatus { Pending, Succeeded, Faulted, Cancelled };

namespace detail {

struct TaskState {
    /// Ends a pending task: in success, or with `failure`, which is a cancellation when it is `Cancelled`.
    void Finish(std::exception_ptr failure = nullptr);

    TaskStatus status = TaskStatus::Pending;
    std::exception_ptr error;
    std::vector<std::function<void()>> continuations;
};

template <class T>
using TaskValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct TaskResult : TaskState {
    std::optional<TaskValue<T>> value;
};

/// The part of a task's coroutine that does not depend on its result.
class TaskFrame : public Tracked {
public:
    TaskFrame(std::shared_ptr<TaskState> state, Owner owner);
    TaskFrame(const TaskFrame&) = delete;
    ~TaskFrame();

    std::suspend_never initial_suspend() const noexcept { return {}; }
    std::suspend_never final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { _outcome = std::current_exception(); }

    void SuspendOn(TaskState& awaited, std::coroutine_handle<> self);
    static void DropAll();

protected:
    std::shared_ptr<TaskState> _state;
    /// Set by the end of the body: null for success.
    std::optional<std::exception_ptr> _outcome;

private:
    Owner _owner;
    std::coroutine_handle<> _self;
};

template <class T>
class TaskPromise;

}  // namespace detail

/// A task whatever its result: enough to watch it and to wait for it. Main thread only.
class [[nodiscard]] AnyTask {
public:
    TaskStatus Status() const { return _state->status; }
    bool IsDone() const { return Status() != TaskStatus::Pending; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    /// Why it did not succeed; null while pending and after a success.
    std::exception_ptr Error() const { return _state->error; }

    /// Calls `continuation` when the task ends, however it ends; at once if it has.
    void OnDone(std::function<void()> continuation) const;
    /// Lets the task run on with nobody waiting. A fault is reported as an exception.
    void Forget() const;

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        waiter.promise().SuspendOn(*_state, waiter);
    }

protected:
    explicit AnyTask(std::shared_ptr<detail::TaskState> state) : _state(std::move(state)) {}
    /// Throws unless the task has succeeded.
    void RequireSuccess() const;

    std::shared_ptr<detail::TaskState> _state;
};

/// Work that ends later, with a result or an exception. Copies refer to the same work.
///
/// As a coroutine it starts at once and resumes on the main thread, inside the call that ends the task it
/// awaits. A member coroutine of a `Tracked` class ends with its object: it is cancelled, not resumed.
/// Take parameters by value, and write `co_await` as a statement or an initialiser of its own, with no
/// lambda or aggregate built in its operand: g++ 12 miscompiles the other forms.
template <class T = void>
class [[nodiscard]] Task : public AnyTask {
public:
    using promise_type = detail::TaskPromise<T>;

    explicit Task(std::shared_ptr<detail::TaskResult<T>> state) : AnyTask(std::move(state)) {}

    /// The result of a task that has ended; throws its error if it did not succeed.
    T Result() const {
        RequireSuccess();
        if constexpr (!std::is_void_v<T>) return *static_cast<detail::TaskResult<T>&>(*_state).value;
    }

    T await_resume() const { return Result(); }
};

/// The producing end of a task. Any thread may end it: from another thread that takes effect at the start
/// of the next frame. Only the first ending counts.
template <class T = void>
class Completion {
public:
    Task<T> GetTask() const { return Task<T>(_state); }

    void Succeed(detail::TaskValue<T> value = {}) const {
        OnMainThread([state = _state, value = std::move(value)]() mutable {
            if (state->status != TaskStatus::Pending) return;
            state->value = std::move(value);
            state->Finish();
        });
    }
    void Fail(std::exception_ptr error) const {
        OnMainThread([state = _state, error = std::move(error)] { state->Finish(error); });
    }
    void Cancel() const { Fail(std::make_exception_ptr(Cancelled())); }

    /// Ends with what `job` returns, or with what it throws, which `failing` hears of first, from within
    /// the handler.
    void EndWith(const std::function<T()>& job, const std::function<void()>& failing = {}) const {
        try {
            if constexpr (std::is_void_v<T>) {
                job();
                Succeed();
            } else {
                Succeed(job());
            }
        } catch (...) {
            if (failing) failing();
            Fail(std::current_exception());
        }
    }

private:
    static void OnMainThread(std::function<void()> action) {
        MainThread::IsCurrent() ? action() : MainThread::Post(std::move(action));
    }

    std::shared_ptr<detail::TaskResult<T>> _state = std::make_shared<detail::TaskResult<T>>();
};

/// A task that has already succeeded.
Task<> CompletedTask();
template <class T>
Task<T> CompletedTask(T value) {
    const Completion<T> completion;
    completion.Succeed(std::move(value));
    return completion.GetTask();
}

namespace detail {

/// A coroutine is owned by its object, or else by its first parameter, when that is tracked.
inline Owner OwnerOfCall() {
    return Owner::WholeRun();
}
template <class First, class... Rest>
Owner OwnerOfCall(const First& first, const Rest&...) {
    if constexpr (std::derived_from<First, Tracked>) {
        return first;
    } else {
        return Owner::WholeRun();
    }
}

// Each promise has its own constructor because g++ 12 passes over an inherited one.
template <class T>
class TaskPromiseBase : public TaskFrame {
public:
    explicit TaskPromiseBase(Owner owner) : TaskFrame(std::make_shared<TaskResult<T>>(), std::move(owner)) {}

    Task<T> get_return_object() { return Task<T>(std::static_pointer_cast<TaskResult<T>>(_state)); }
};

template <class T>
class TaskPromise : public TaskPromiseBase<T> {
public:
    template <class... Args>
    explicit TaskPromise(Args&&... args) : TaskPromiseBase<T>(OwnerOfCall(args...)) {}

    void return_value(T value) {
        static_cast<TaskResult<T>&>(*this->_state).value = std::move(value);
        this->_outcome = nullptr;
    }
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
public:
    template <class... Args>
    explicit TaskPromise(Args&&... args) : TaskPromiseBase(OwnerOfCall(args...)) {}

    void return_void() { _outcome = nullptr; }
};

}  // namespace detail
}  // namespace glimmora
