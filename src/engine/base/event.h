#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/ref.h"

namespace glimmora {

/// Calls its handlers in the order they subscribed. A handler ends with its owner.
///
/// A handler may change or even destroy the event that calls it: one added during a raise waits for the
/// next raise, one removed is not called again. A handler's exception reaches whoever raised the event.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    void Subscribe(Owner owner, std::function<void(Args...)> handler) {
        RemoveIf([](const Entry& entry) { return !entry.owner.IsAlive(); });
        _entries.push_back(std::make_shared<Entry>(std::move(owner), std::move(handler)));
    }

    /// Subscribes a member function of the owner. It may take the event's arguments, or none.
    template <class T, class Base, class Method>
    void Subscribe(T& owner, Method Base::*method) {
        Subscribe(Owner(owner), [&owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method Base::*, T&, Args...>) {
                (owner.*method)(args...);
            } else {
                (owner.*method)();
            }
        });
    }

    /// Removes every handler of that owner.
    void Unsubscribe(const Owner& owner) {
        RemoveIf([&](const Entry& entry) { return entry.owner == owner; });
    }

    void Clear() {
        RemoveIf([](const Entry&) { return true; });
    }

    void Raise(Args... args) const {
        const auto entries = _entries;
        for (const auto& entry : entries) {
            if (!entry->removed && entry->owner.IsAlive()) entry->handler(args...);
        }
    }

private:
    struct Entry {
        Entry(Owner entryOwner, std::function<void(Args...)> call)
            : owner(std::move(entryOwner)), handler(std::move(call)) {}

        Owner owner;
        std::function<void(Args...)> handler;
        bool removed = false;
    };

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        std::erase_if(_entries, [&](const auto& entry) { return entry->removed = matches(*entry); });
    }

    std::vector<std::shared_ptr<Entry>> _entries;
};

}  // namespace glimmora
