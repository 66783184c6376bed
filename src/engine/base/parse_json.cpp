#include "engine/base/parse_json.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace glimmora {
namespace {

/// Up to this many members, a key is looked for among them; a wider object gets an index.
constexpr std::size_t kScannedMembers = 16;

/// Builds the value as the library's own parser does, a repeated key included: its last value takes the
/// place of the first. But the library looks each key up among all the members before it, which makes a
/// wide object cost the square of its width; here a wide one is indexed. Refuses deep nesting as it meets
/// it, because the library copies and prints by recursion.
class Builder {
public:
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
            if (level.index.empty()) {
                for (std::size_t i = 0; i < count; ++i) level.index.emplace(members.begin()[i].first, i);
            }
            at = level.index.try_emplace(name, count).first->second;
        }
        if (at == count) static_cast<Members::Container&>(members).emplace_back(std::move(name), nullptr);
        _member = &members.begin()[at].second;
        return true;
    }

    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        throw error;
    }

private:
    using Members = Json::object_t;

    /// An object or array that is being read.
    struct Level {
        Json* value;
        /// Where each member of a wide object stands.
        std::unordered_map<std::string, std::size_t> index;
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
        if (_open.size() == kMaxJsonDepth) throw JsonError("The JSON text is nested too deeply");
        Json& slot = Slot();
        slot = std::move(container);
        _open.push_back({&slot, {}});
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    Json _root;
    std::vector<Level> _open;
    Json* _member = nullptr;
};

}  // namespace

Json ParseJson(std::string_view text) {
    Builder builder;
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
