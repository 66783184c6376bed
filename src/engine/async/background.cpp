#include "engine/async/background.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include <unistd.h>

#include "engine/async/main_thread.h"
#include "engine/base/log.h"

namespace glimmora::Background {
namespace {

/// The thread and its queue. A child process made by fork has none of its parent's threads, so it makes a
/// state of its own, and leaves the copy of the parent's alone.
struct State {
    explicit State(State* parent) : parent(parent), thread([this] { Serve(); }) {}

    void Serve() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [this] { return !jobs.empty(); });
                job = std::move(jobs.front());
            }
            Log::Guard(job);
            // What it holds goes here, outside the lock, which a frame may be waiting for: it may be a wide
            // document.
            job = nullptr;
            const std::lock_guard lock(mutex);
            jobs.pop_front();
            changed.notify_all();
        }
    }

    /// The parent process's, kept within reach so that a leak checker does not take it for lost.
    State* parent;
    const pid_t process = getpid();
    std::mutex mutex;
    std::condition_variable changed;
    /// The first is running.
    std::deque<std::function<void()>> jobs;
    std::thread thread;
};

State* state = nullptr;

/// What waits for a job of `RunThenTake`, oldest first. Main thread only.
std::vector<std::shared_ptr<std::function<void()>>> expected;

/// By value, since it may be the list's own, which the erase moves.
void Take(std::shared_ptr<std::function<void()>> take) {
    // Once: at the frame after the job, or at the engine's end.
    if (std::erase(expected, take) == 0) return;
    Log::Guard(*take);
}

State& Current() {
    // Never destroyed: the thread waits for work until the process ends, which the engine's end has let run
    // out.
    if (!state || state->process != getpid()) state = new State(state);
    return *state;
}

}  // namespace

void detail::Queue(std::function<void()> job) {
    State& current = Current();
    const std::lock_guard lock(current.mutex);
    current.jobs.push_back(std::move(job));
    current.changed.notify_all();
}

std::shared_ptr<std::function<void()>> detail::Expect(std::function<void()> take) {
    return expected.emplace_back(std::make_shared<std::function<void()>>(std::move(take)));
}

void detail::HandOver(std::shared_ptr<std::function<void()>> take) {
    MainThread::Post([take = std::move(take)] { Take(take); });
}

void TakeAll() {
    // A take may give more jobs.
    while (!expected.empty()) {
        WaitUntilIdle();
        Take(expected.front());
    }
}

void WaitUntilIdle() {
    if (!state || state->process != getpid()) return;
    std::unique_lock lock(state->mutex);
    state->changed.wait(lock, [] { return state->jobs.empty(); });
}

}  // namespace glimmora::Background
