#pragma once

#include <functional>

#include "engine/async/task.h"
#include "engine/scene/component.h"

namespace glimmora {

/// Carries work from any thread to the main one. Queued actions run in order, once a frame, for as long as
/// a dispatcher is alive. An action's exception is logged and stops no other.
class MainThreadDispatcher : public Component {
public:
    /// The live dispatcher, which is created if need be and survives scene loads. Main thread only.
    static MainThreadDispatcher& Instance();
    static bool Exists();

    /// Runs `action` at once on the thread where a dispatcher was created, and queues it on any other.
    static void Enqueue(std::function<void()> action);

    /// The same, with a task that ends with the action's result or exception.
    template <class T>
    static Task<T> EnqueueAsync(std::function<T()> action) {
        const Completion<T> completion;
        Enqueue([completion, action = std::move(action)] { completion.EndWith(action, LogAsyncFailure); });
        return completion.GetTask();
    }
    static Task<> EnqueueAsync(std::function<void()> action) {
        return action ? EnqueueAsync<void>(std::move(action)) : CompletedTask();
    }

private:
    static void LogAsyncFailure();

    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace glimmora
