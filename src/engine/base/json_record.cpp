/*
 * Reads typed fields out of a JSON object and turns a member of the wrong kind into a
 * `std::invalid_argument` that carries its full path. Every lookup goes through `Find`, which
 * notes the key as asked for. `RefuseUnread` compares those notes with the object, so it must come
 * after the reads. `Child` and `List` hand out records with notes of their own, so each of them
 * needs its own check.
 */
#include "engine/base/json_record.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/base/parse_json.h"

namespace glimmora {

// Copies the object, so the record does not depend on the caller's.
JsonRecord::JsonRecord(const Json& object) : JsonRecord(std::make_shared<const Json>(object), "") {}

JsonRecord::JsonRecord(std::shared_ptr<const Json> object, std::string path)
    : _object(std::move(object)), _path(std::move(path)) {
    if (_object->is_object()) return;
    throw std::invalid_argument(_path.empty() ? "The JSON text must be an object"
                                              : fmt::format("\"{}\" must be an object", _path));
}

JsonRecord JsonRecord::Parse(std::string_view text) {
    return {std::make_shared<const Json>(ParseJson(text)), ""};
}

void JsonRecord::Read(std::string_view key, bool& field) const {
    const Json* member = Find(key);
    if (!member) return;
    Require(member->is_boolean(), key, "true or false");
    field = member->get<bool>();
}

void JsonRecord::Read(std::string_view key, int& field) const {
    using Limits = std::numeric_limits<int>;
    // The present field is the fallback, so a missing member passes through unchanged. A double
    // holds each 32-bit integer exactly, and the range is checked before the cast, which is
    // undefined for values that do not fit: 2.9 becomes 2, while 3000000000 is refused.
    const auto number = Get<double>(key, field);
    Require(number >= Limits::min() && number <= Limits::max(), key, "a 32-bit integer");
    field = static_cast<int>(number);
}

void JsonRecord::Read(std::string_view key, float& field) const {
    field = static_cast<float>(Get<double>(key, field));
}

void JsonRecord::Read(std::string_view key, double& field) const {
    const Json* member = Find(key);
    if (!member) return;
    Require(member->is_number(), key, "a number");
    field = member->get<double>();
}

void JsonRecord::Read(std::string_view key, std::string& field) const {
    const Json* member = Find(key);
    if (!member) return;
    Require(member->is_string(), key, "a text");
    field = member->get<std::string>();
}

void JsonRecord::Read(std::string_view key, Color& field) const {
    const Json* member = Find(key);
    if (!member) return;
    const Json& channels = *member;
    Require(channels.is_array() && channels.size() == 4 && std::ranges::all_of(channels, &Json::is_number),
            key, "four numbers");
    field = {channels[0], channels[1], channels[2], channels[3]};
}

void JsonRecord::Read(std::string_view key, std::vector<std::string>& field) const {
    const Json* member = Find(key);
    if (!member) return;
    Require(member->is_array() && std::ranges::all_of(*member, &Json::is_string), key, "an array of texts");
    field = member->get<std::vector<std::string>>();
}

const JsonRecord& JsonRecord::Needing(std::string_view key) const {
    if (!Has(key)) Refuse(key, "is missing");
    return *this;
}

void JsonRecord::Refuse(std::string_view key, std::string_view problem) const {
    throw std::invalid_argument(fmt::format("\"{}\" {}", Log::Escape(PathOf(key)), problem));
}

void JsonRecord::RefuseUnread() const {
    for (const auto& [key, value] : _object->items()) {
        if (!_asked->contains(key)) Refuse(key, "is unknown here");
    }
}

JsonRecord JsonRecord::Child(std::string_view key) const {
    const Json* member = Find(key);
    // The empty record keeps the path, so that `Needing` on it can still name, say,
    // "window.width".
    if (!member) return {std::make_shared<const Json>(Json::object()), PathOf(key)};
    // Points at the member but shares ownership of the whole document, which stays alive as long
    // as the child does.
    return {std::shared_ptr<const Json>(_object, member), PathOf(key)};
}

std::vector<JsonRecord> JsonRecord::List(std::string_view key) const {
    const Json* member = Find(key);
    if (!member) return {};
    Require(member->is_array(), key, "an array");
    std::vector<JsonRecord> records;
    for (const Json& element : *member) {
        // The size before the insertion is the element's index: the second element of "items" gets
        // the path "items[1]".
        records.push_back({std::shared_ptr<const Json>(_object, &element),
                           fmt::format("{}[{}]", PathOf(key), records.size())});
    }
    return records;
}

const Json* JsonRecord::Find(std::string_view key) const {
    // Noted before the lookup, so that an optional member that is absent or null still counts as
    // asked for.
    _asked->emplace(key);
    const auto member = _object->find(key);
    return member == _object->end() || member->is_null() ? nullptr : &*member;
}

std::string JsonRecord::PathOf(std::string_view key) const {
    return _path.empty() ? std::string(key) : fmt::format("{}.{}", _path, key);
}

void JsonRecord::Require(bool holds, std::string_view key, std::string_view kind) const {
    if (!holds) Refuse(key, fmt::format("must be {}", kind));
}

}  // namespace glimmora
