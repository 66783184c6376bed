/*
 * Records the main thread's id and holds a locked queue of actions that other threads post to it.
 */
#include "engine/async/main_thread.h"

#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/log.h"

namespace glimmora::MainThread {
namespace {

const std::thread::id mainThread = std::this_thread::get_id();

std::mutex mutex;
std::vector<std::function<void()>> posted;

std::vector<std::function<void()>> TakePosted() {
    const std::lock_guard lock(mutex);
    return std::exchange(posted, {});
}

}  // namespace

bool IsCurrent() {
    return std::this_thread::get_id() == mainThread;
}

void Post(std::function<void()> action) {
    const std::lock_guard lock(mutex);
    posted.push_back(std::move(action));
}

void RunPosted() {
    // The list is taken under the lock but run without it, so an action may itself post; that one
    // waits for the next call.
    for (const auto& action : TakePosted()) Log::Guard(action);
}

void DropPosted() {
    TakePosted();
}

}  // namespace glimmora::MainThread
