#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/ref.h"

namespace glimmora {

/// Specialise this beside an event whose news a late subscriber must still hear. `Deliver` either calls the
/// handler at once and returns true, or returns false to have it stored.
template <class... Args>
struct LateSubscriberRule {
    static bool Deliver(const std::function<void(Args...)>& /*handler*/) { return false; }
};

/// An event with no argument or one, whose handlers run by ascending order number, and within one number in
/// the order they subscribed. A handler ends with its owner, and its exception is logged and stops nobody.
///
/// A handler may change the subscriptions of the event that calls it: one added during a raise waits for
/// the next raise, one removed is not called again. Main thread only.
template <class... Args>
class NorvikAction {
    static_assert(sizeof...(Args) <= 1);

public:
    using Handler = std::function<void(Args...)>;
    /// Identifies one stored handler.
    enum class Subscription : std::uint64_t { None };

    /// A handler that the late-subscriber rule calls at once is not stored, and its exception is not caught.
    Subscription Subscribe(Owner owner, Handler handler, int order = 0) {
        _subscribers.try_emplace(order);
        if (handler && LateSubscriberRule<Args...>::Deliver(handler)) return Subscription::None;

        Bucket& bucket = _subscribers[order];
        std::erase_if(bucket, [](const auto& entry) { return !entry->owner.IsAlive(); });
        const auto id = static_cast<Subscription>(++_subscriptionCount);
        bucket.push_back(std::make_shared<Entry>(Entry{id, std::move(owner), std::move(handler)}));
        return id;
    }

    void Unsubscribe(Subscription id) {
        for (auto bucket = _subscribers.begin(); bucket != _subscribers.end(); ++bucket) {
            if (std::erase_if(bucket->second, [id](const auto& entry) { return entry->id == id; }) == 0)
                continue;
            if (bucket->second.empty()) _subscribers.erase(bucket);
            return;
        }
    }

    void Invoke(Args... args) const {
        std::vector<std::weak_ptr<const Entry>> due;
        for (const auto& [order, bucket] : _subscribers) due.insert(due.end(), bucket.begin(), bucket.end());

        for (const auto& candidate : due) {
            const auto entry = candidate.lock();
            if (!entry || !entry->handler || !entry->owner.IsAlive()) continue;
            try {
                entry->handler(args...);
            } catch (...) {
                Log::Warning("Exception raised during Invoke{}: {}", sizeof...(Args) == 0 ? " " : "",
                             Log::Describe(std::current_exception()));
            }
        }
    }

    void Clear() { _subscribers.clear(); }
    bool HasSubscribers() const { return !_subscribers.empty(); }

private:
    struct Entry {
        Subscription id;
        Owner owner;
        Handler handler;
    };
    using Bucket = std::vector<std::shared_ptr<const Entry>>;

    std::map<int, Bucket> _subscribers;
    std::uint64_t _subscriptionCount = 0;
};

}  // namespace glimmora
