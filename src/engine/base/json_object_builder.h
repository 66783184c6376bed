#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/key_index.h"

namespace glimmora {

/// Adds members to a JSON object in time that grows with their number. The library's own `operator[]`,
/// `emplace` and `update` look each key up among all the members before it, so that a loop of them costs the
/// square of the object's width; here a wide object is indexed. Nothing else may change the object while a
/// builder adds to it.
class JsonObjectBuilder {
public:
    /// Throws unless `object` is an object or null, which becomes an empty one as with `operator[]`.
    explicit JsonObjectBuilder(Json& object);

    /// For a key that the object cannot hold yet, such as one of a map, a set or distinct numbers.
    void Append(std::string key, Json value);
    /// As `object[key] = value`: a key that is there already keeps its place and takes the new value.
    void Set(std::string key, Json value);
    /// As `object[key]`: the member, null when it is new. Adding another member may move it.
    Json& Slot(std::string key);

private:
    /// The place of the first member named `key`. When there is none, notes it at `place` and returns that.
    std::size_t Index(std::string_view key, std::size_t place);
    /// Makes room in the index for `count` members, and if it grows, starts it anew.
    void Reserve(std::size_t count);

    Json* _object;
    /// Once the object is wide, of its first `_indexed` members.
    KeyIndex _index;
    std::size_t _indexed = 0;
};

}  // namespace glimmora
