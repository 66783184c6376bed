#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/base/ref.h"

namespace glimmora {

class Injectable;

/// Marks a type of which all owners share one value: `class Wallet : public Singleton<Wallet>`.
/// The mark does not pass on to subclasses.
template <class T>
struct Singleton {};

/// Fills `Inject` fields with values that it makes once for each type and owner. Main thread only.
namespace Injector {

/// Fills those of the object's fields that are empty.
void Resolve(Injectable& object, const Owner& owner = Owner::WholeRun());
/// Forgets every value. Fields keep what they hold.
void Reset();

/// The value kept for that type and owner; `make` is called when there is none yet.
std::shared_ptr<void> Cached(const std::type_info& type, const Owner& owner, std::shared_ptr<void> (*make)());

/// The owner's value of that type, or everybody's for a `Singleton`.
template <class T>
std::shared_ptr<T> ResolveType(const Owner& owner = Owner::WholeRun()) {
    const Owner scope = std::derived_from<T, Singleton<T>> ? Owner::WholeRun() : owner;
    const auto make = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
    return std::static_pointer_cast<T>(Cached(typeid(T), scope, make));
}

}  // namespace Injector

/// Base of whatever has `Inject` fields.
class Injectable {
public:
    Injectable(const Injectable&) = delete;
    Injectable& operator=(const Injectable&) = delete;

protected:
    Injectable() = default;
    ~Injectable() = default;

private:
    template <class T>
    friend class Inject;
    friend void Injector::Resolve(Injectable& object, const Owner& owner);

    std::vector<std::function<void(const Owner&)>> _injectionPoints;
};

/// A field for the injector to fill. It registers with the object that holds it:
/// `Inject<Wallet> _wallet{*this};`
template <class T>
class Inject {
public:
    explicit Inject(Injectable& holder) {
        holder._injectionPoints.emplace_back([this](const Owner& owner) {
            auto resolved = Injector::ResolveType<T>(owner);
            if (!value) value = std::move(resolved);
        });
    }
    Inject(const Inject&) = delete;
    Inject& operator=(const Inject&) = delete;

    T* operator->() const { return value.get(); }

    /// What is put here beforehand stays.
    std::shared_ptr<T> value;
};

}  // namespace glimmora
