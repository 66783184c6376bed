#include "engine/base/json_object_builder.h"

#include <algorithm>
#include <functional>
#include <utility>

#include <nlohmann/json.hpp>

namespace glimmora {
namespace {

/// Up to this many members, a key is looked for among them; a wider object gets an index.
constexpr std::size_t kScannedMembers = 16;
constexpr std::size_t kSmallestIndex = 64;
constexpr std::uint64_t kPlaceBits = 0xffff'ffff;

/// The members as the vector that they are, to add to without a lookup.
Json::object_t::Container& Members(Json& object) {
    return object.get_ref<Json::object_t&>();
}

}  // namespace

JsonObjectBuilder::JsonObjectBuilder(Json& object) : _object(&object) {
    if (object.is_null()) object = Json::object();
    // Throws for any other kind.
    (void)Members(object);
}

void JsonObjectBuilder::Append(std::string key, Json value) {
    Members(*_object).emplace_back(std::move(key), std::move(value));
}

void JsonObjectBuilder::Set(std::string key, Json value) {
    Slot(std::move(key)) = std::move(value);
}

Json& JsonObjectBuilder::Slot(std::string key) {
    auto& members = Members(*_object);
    const std::size_t count = members.size();
    std::size_t at = 0;
    if (count < kScannedMembers) {
        while (at < count && members[at].first != key) ++at;
    } else {
        Reserve(count + 1);
        for (; _indexed < count; ++_indexed) Index(members[_indexed].first, _indexed);
        at = Index(key, count);
        if (at == count) ++_indexed;
    }
    if (at == count) members.emplace_back(std::move(key), nullptr);
    return members[at].second;
}

std::size_t JsonObjectBuilder::Index(std::string_view key, std::size_t place) {
    const auto& members = Members(*_object);
    const std::uint64_t hash = std::hash<std::string_view>()(key);
    const std::uint64_t tag = hash & ~kPlaceBits;
    const std::size_t mask = _index.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const std::uint64_t entry = _index[at];
        if (entry == 0) {
            _index[at] = tag | (place + 1);
            return place;
        }
        const std::size_t member = (entry & kPlaceBits) - 1;
        if ((entry & ~kPlaceBits) == tag && members[member].first == key) return member;
    }
}

void JsonObjectBuilder::Reserve(std::size_t count) {
    // At most half full, so that a probe ends soon.
    if (2 * count <= _index.size()) return;
    std::size_t size = std::max(kSmallestIndex, _index.size());
    while (size < 2 * count) size *= 2;
    _index.assign(size, 0);
    _indexed = 0;
}

}  // namespace glimmora
