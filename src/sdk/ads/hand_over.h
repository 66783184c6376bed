#pragma once

#include <functional>

#include "clients/clients.h"
#include "core/threading/main_thread_dispatcher.h"

// The ad objects live on the main thread and lock nothing. Every callback that they give to a client is
// wrapped here: it may then be called on any thread, and runs its handler on the main one, in the order of
// the calls, unless the owner is gone by then.

namespace glimmora {

using MainThreadQueue = void (*)(std::function<void()> action);

template <class Handler>
auto HandOver(MainThreadQueue enqueue, const Owner& owner, Handler handler) {
    return [=](const auto&... arguments) {
        enqueue([=] {
            if (owner.IsAlive()) handler(arguments...);
        });
    };
}

/// For MAX and its partners. A call on the main thread runs at once.
template <class Handler>
auto ViaDispatcher(const Owner& owner, Handler handler) {
    return HandOver(MainThreadDispatcher::Enqueue, owner, std::move(handler));
}

/// For AdMob. Every call waits for the next frame.
template <class Handler>
auto ViaAdMobExecutor(const Owner& owner, Handler handler) {
    const auto enqueue = [](std::function<void()> action) {
        Clients::AdMob().RunInNextFrame(std::move(action));
    };
    return HandOver(enqueue, owner, std::move(handler));
}

/// Owns callbacks that must end before their object does.
struct Subscription : Tracked {};

}  // namespace glimmora
