#include "core/threading/main_thread_dispatcher.h"

#include <mutex>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/scenes.h"

namespace glimmora {
namespace {

std::mutex queueMutex;
std::vector<std::function<void()>> executionQueue;
Ref<MainThreadDispatcher> instance;
thread_local bool isMainThread = false;

void RunGuarded(const std::function<void()>& action) {
    try {
        action();
    } catch (...) {
        Log::Error("[MainThreadDispatcher] Error: {}", Log::Describe(std::current_exception()));
    }
}

}  // namespace

MainThreadDispatcher& MainThreadDispatcher::Instance() {
    if (!instance) {
        auto& created = Scenes::Create("PelmoraSDK_MainThreadDispatcher").Add<MainThreadDispatcher>();
        // While a scene is being built the engine holds this call back, and callers cannot wait for it.
        created.OnCreate();
    }
    return *instance;
}

bool MainThreadDispatcher::Exists() {
    return static_cast<bool>(instance);
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    if (!action) return;
    if (isMainThread) return RunGuarded(action);
    const std::scoped_lock lock(queueMutex);
    executionQueue.push_back(std::move(action));
}

void MainThreadDispatcher::LogAsyncFailure() {
    Log::Error("[MainThreadDispatcher] EnqueueAsync Error: {}", Log::Describe(std::current_exception()));
}

void MainThreadDispatcher::OnCreate() {
    isMainThread = true;
    if (!instance) {
        instance = this;
        Object().KeepAcrossLoads();
    } else if (instance != this) {
        Object().Destroy();
    }
}

void MainThreadDispatcher::OnFrame() {
    // The actions run outside the lock, so one that waits for another thread cannot deadlock with it.
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(queueMutex);
        due.swap(executionQueue);
    }
    for (const auto& action : due) RunGuarded(action);
}

}  // namespace glimmora
