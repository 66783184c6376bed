#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace glimmora {

/// Base of whatever a `Ref` can point to, and so of whatever can own a subscription, a tween or a task.
/// A copy is a new thing: handles keep pointing to the original.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }  // NOLINT(*-self-assignment): copies nothing.

protected:
    ~Tracked() { Untrack(); }

    /// Empties every handle ahead of the destructor.
    void Untrack() { *_alive = false; }

private:
    template <class T>
    friend class Ref;
    friend class Owner;

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyRef();

/// A checked handle: it reads as empty once its target is gone, and using an empty one throws.
/// Any thread may copy one; only the main thread may look through it.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _alive(target ? target->Tracked::_alive : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The target, or null when there is none any more.
    T* Get() const { return _alive && *_alive ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) ThrowEmptyRef();
        return *_target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    std::shared_ptr<const bool> _alive;
};

/// Says how long a subscription, tween or task lasts: as long as one tracked thing, or for the whole run.
class Owner {
public:
    Owner(const Tracked& target) : _alive(target._alive) {}
    static Owner WholeRun() { return {}; }

    bool IsAlive() const { return !_alive || *_alive; }
    bool operator==(const Owner&) const = default;

private:
    Owner() = default;

    std::shared_ptr<const bool> _alive;
};

}  // namespace glimmora
