#include "engine/async/background.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <unistd.h>

#include "engine/base/log.h"

namespace glimmora::Background {
namespace {

/// The thread and its queue. A child process made by fork has none of its parent's threads, so it makes a
/// state of its own, and leaves the copy of the parent's alone.
struct State {
    State() : thread([this] { Serve(); }) {}

    void Serve() {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [this] { return !jobs.empty(); });
            const std::function<void()> job = std::move(jobs.front());
            lock.unlock();
            Log::Guard(job);
            lock.lock();
            jobs.pop_front();
            changed.notify_all();
        }
    }

    const pid_t process = getpid();
    std::mutex mutex;
    std::condition_variable changed;
    /// The first is running.
    std::deque<std::function<void()>> jobs;
    std::thread thread;
};

State* state = nullptr;

State& Current() {
    // Never destroyed: the thread waits for work until the process ends, which the engine's end has let run
    // out.
    if (!state || state->process != getpid()) state = new State;
    return *state;
}

}  // namespace

void detail::Queue(std::function<void()> job) {
    State& current = Current();
    const std::lock_guard lock(current.mutex);
    current.jobs.push_back(std::move(job));
    current.changed.notify_all();
}

void WaitUntilIdle() {
    if (!state || state->process != getpid()) return;
    std::unique_lock lock(state->mutex);
    state->changed.wait(lock, [] { return state->jobs.empty(); });
}

}  // namespace glimmora::Background
