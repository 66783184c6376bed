#include "clients/local/client_thread.h"

#include <thread>

#include "engine/async/delay.h"
#include "engine/base/log.h"

namespace glimmora::ClientThread {
namespace {

std::thread worker;
bool runsFree = false;

void Join() {
    if (worker.joinable()) worker.join();
}

/// Lives in a task, so that the engine's shutdown, which drops the waiting tasks, also waits for the job.
struct JoinOnExit {
    JoinOnExit() = default;
    JoinOnExit(const JoinOnExit&) = delete;
    JoinOnExit& operator=(const JoinOnExit&) = delete;
    ~JoinOnExit() { Join(); }
};

Task<> Run(double seconds, std::function<void()> job) {
    const Task<> delay = seconds > 0 ? Delay(seconds) : DelayOneFrame();
    co_await delay;

    Join();
    const JoinOnExit joinOnExit;
    worker = std::thread([&job] { Log::Guard(job); });
    if (runsFree) co_await DelayOneFrame();
}

}  // namespace

void RunAfter(double seconds, std::function<void()> job) {
    auto start = [seconds, job = std::move(job)] { Run(seconds, job).Forget(); };
    MainThread::IsCurrent() ? start() : MainThread::Post(std::move(start));
}

void SetFreeRunning(bool freeRunning) {
    runsFree = freeRunning;
}

}  // namespace glimmora::ClientThread
