#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/async/main_thread.h"
#include "engine/async/task.h"

/// Work too long for a frame, such as reading a document of megabytes, done on a thread beside the frames.
/// Jobs run one at a time, in the order given, so two that write one file keep their order. A job must own
/// what it uses, since whoever gave it may be gone when it runs, and must not touch what is for the main
/// thread only. Main thread only.
namespace glimmora::Background {

namespace detail {
void Queue(std::function<void()> job);
/// Runs `take` on the main thread once, at the start of a frame after `HandOver` or at `TakeAll`.
std::shared_ptr<std::function<void()>> Expect(std::function<void()> take);
/// Any thread.
void HandOver(std::shared_ptr<std::function<void()>> expected);
}  // namespace detail

/// The task ends at the start of a frame after the job has run, with its result or its exception.
template <class T>
Task<T> Run(std::function<T()> job) {
    const Completion<T> completion;
    detail::Queue([completion, job = std::move(job)] { completion.EndWith(job); });
    return completion.GetTask();
}

/// Frees on the background thread what the main thread lets go of, so that no frame spends its time freeing
/// a wide document, wherever its last owner is: a member, a task's result or a job that has run.
struct FreeOffTheFrame {
    template <class T>
    void operator()(T* value) const {
        if (MainThread::IsCurrent()) {
            detail::Queue([value] { delete value; });
        } else {
            delete value;
        }
    }
};

/// As `std::make_shared`, for a value that `FreeOffTheFrame` frees.
template <class T, class... Arguments>
std::shared_ptr<T> MakeShared(Arguments&&... arguments) {
    return std::shared_ptr<T>(new T(std::forward<Arguments>(arguments)...), FreeOffTheFrame());
}

/// As `Run`, for a job that others wait on, so that what they are to do is not lost: `take` gets what it
/// returns on the main thread at the start of a frame after the job has run, or at the engine's end should
/// that come first. What the job throws is reported, and `take` is not called. Whoever gave `take` may be
/// gone by then, so it must own what it uses or check for it.
template <class T>
void RunThenTake(std::function<T()> job, std::function<void(T)> take) {
    auto result = std::make_shared<std::optional<T>>();
    auto expected = detail::Expect([result, take = std::move(take)] {
        if (*result) take(std::move(**result));
    });
    detail::Queue([result, expected, job = std::move(job)] {
        try {
            result->emplace(job());
        } catch (...) {
            detail::HandOver(expected);
            throw;
        }
        detail::HandOver(expected);
    });
}

/// Blocks until every job given so far has run. Outside a frame only: a run on a virtual clock waits here
/// before each frame, so that a job's task always ends in the frame after the one that gave it, and the same
/// touches give the same run. The engine's end waits here too, so that no job is lost.
void WaitUntilIdle();

/// For the engine's end: runs every job given so far, and every `take` that waits for one.
void TakeAll();

}  // namespace glimmora::Background
