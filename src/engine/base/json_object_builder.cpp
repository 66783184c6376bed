#include "engine/base/json_object_builder.h"

#include <algorithm>
#include <functional>
#include <utility>

#include <nlohmann/json.hpp>

namespace glimmora {
namespace {

/// Up to this many members, a key is looked for among them; a wider object gets an index.
constexpr std::size_t kScannedMembers = 16;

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
    return _index.FindOrAdd(key, place,
                            [&](std::size_t member) -> const std::string& { return members[member].first; });
}

void JsonObjectBuilder::Reserve(std::size_t count) {
    if (!_index.Reserve(count)) _indexed = 0;
}

}  // namespace glimmora
