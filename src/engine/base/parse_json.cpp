#include "engine/base/parse_json.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace glimmora {
namespace {

/// Up to this many members, a key is looked for among them; a wider object gets an index.
constexpr std::size_t kScannedMembers = 16;

using Members = Json::object_t;

/// Where each member of a wide object stands: an open hash table of places. It copies no key and allocates
/// a few times per object rather than once per member, which is most of what a map would cost.
class KeyIndex {
public:
    /// The place of `key` among `members`, or their number when it is not there.
    std::size_t Find(const Members& members, const std::string& key) {
        if (_places.empty()) Rebuild(members);
        const std::size_t place = _places[SlotOf(members, key)];
        return place == kFree ? members.size() : place;
    }

    /// For the member that has just been added.
    void AddLast(const Members& members) {
        if (2 * members.size() > _places.size()) return Rebuild(members);
        _places[SlotOf(members, members.back().first)] = members.size() - 1;
    }

private:
    static constexpr std::size_t kFree = SIZE_MAX;

    void Rebuild(const Members& members) {
        std::size_t size = 64;
        while (size < 4 * members.size()) size *= 2;
        _places.assign(size, kFree);
        for (std::size_t i = 0; i < members.size(); ++i)
            _places[SlotOf(members, members.begin()[i].first)] = i;
    }

    /// Where `key` stands, or the free slot where it would go.
    std::size_t SlotOf(const Members& members, const std::string& key) const {
        const std::size_t mask = _places.size() - 1;
        std::size_t slot = std::hash<std::string>()(key) & mask;
        while (_places[slot] != kFree && members.begin()[_places[slot]].first != key)
            slot = (slot + 1) & mask;
        return slot;
    }

    std::vector<std::size_t> _places;
};

/// Builds the value as the library's own parser does, a repeated key included: its last value takes the
/// place of the first. But the library looks each key up among all the members before it, which makes a
/// wide object cost the square of its width; here a wide one is indexed. Refuses deep nesting as it meets
/// it, because the library copies and prints by recursion.
class Builder {
public:
    explicit Builder(std::size_t maxDepth) : _maxDepth(maxDepth) {}

    Json Take() { return std::move(_root); }

    bool null() { return Place(nullptr); }
    bool boolean(bool value) { return Place(value); }
    bool number_integer(Json::number_integer_t value) { return Place(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Place(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Place(value); }
    bool string(Json::string_t& value) { return Place(std::move(value)); }
    bool binary(Json::binary_t& value) { return Place(Json::binary(std::move(value))); }

    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(Json::string_t& name) {
        Level& level = _open.back();
        Members& members = level.value->get_ref<Json::object_t&>();
        const std::size_t count = members.size();
        std::size_t at = 0;
        if (count < kScannedMembers) {
            while (at < count && members.begin()[at].first != name) ++at;
        } else {
            at = level.index.Find(members, name);
        }
        if (at == count) {
            static_cast<Members::Container&>(members).emplace_back(std::move(name), nullptr);
            if (count >= kScannedMembers) level.index.AddLast(members);
        }
        _member = &members.begin()[at].second;
        return true;
    }

    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        throw error;
    }

private:
    /// An object or array that is being read.
    struct Level {
        Json* value;
        KeyIndex index;
    };

    /// Where the next value goes.
    Json& Slot() {
        if (_open.empty()) return _root;
        Json& container = *_open.back().value;
        if (container.is_array()) return container.get_ref<Json::array_t&>().emplace_back();
        return *_member;
    }

    bool Place(Json value) {
        Slot() = std::move(value);
        return true;
    }

    bool Open(Json container) {
        if (_open.size() >= _maxDepth) throw JsonError("The JSON text is nested too deeply");
        Json& slot = Slot();
        slot = std::move(container);
        _open.push_back({&slot, {}});
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    std::size_t _maxDepth;
    Json _root;
    std::vector<Level> _open;
    Json* _member = nullptr;
};

}  // namespace

Json ParseJson(std::string_view text, std::size_t enclosingLevels) {
    Builder builder(kMaxJsonDepth - std::min(enclosingLevels, kMaxJsonDepth));
    try {
        Json::sax_parse(text, &builder);
    } catch (const Json::exception& error) {
        throw JsonError(DescribeJsonError(error));
    }
    return builder.Take();
}

std::string DescribeJsonError(const std::exception& error) {
    const std::string_view message = error.what();
    return std::string(message.substr(0, message.find("; last read")));
}

}  // namespace glimmora
