/*
 * Holds the one list of made values behind all injection. `Resolve` runs the fill functions that
 * an object's fields registered, and these come back to `Cached` for their value.
 */
#include "core/injection/injector.h"

#include <typeindex>

namespace glimmora::Injector {
namespace {

struct Entry {
    std::type_index type;
    Owner owner;
    std::shared_ptr<void> value;
};

std::vector<Entry> cache;

}  // namespace

void Resolve(Injectable& object, const Owner& owner) {
    for (const auto& fill : object._injectionPoints) fill(owner);
}

void Reset() {
    cache.clear();
}

std::shared_ptr<void> Cached(const std::type_info& type, const Owner& owner,
                             std::shared_ptr<void> (*make)()) {
    std::erase_if(cache, [](const Entry& entry) { return !entry.owner.IsAlive(); });
    for (const Entry& entry : cache) {
        if (entry.type == type && entry.owner == owner) return entry.value;
    }
    // A constructor run by `make` may resolve further types and so grow `cache`; no iterator into
    // it is held here.
    auto value = make();
    cache.push_back({type, owner, value});
    return value;
}

}  // namespace glimmora::Injector
