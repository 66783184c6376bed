#include "engine/base/parse_json.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/json_object_builder.h"
#include "engine/base/log.h"

namespace glimmora {
namespace {

/// Builds the value as the library's own parser does, a repeated key included: its last value takes the
/// place of the first. But the library looks each key up among all the members before it, which makes a
/// wide object cost the square of its width. Refuses deep nesting as it meets it, because the library
/// copies and prints by recursion.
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
        _member = &_open.back().members->Slot(std::move(name));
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
        /// For an object.
        std::optional<JsonObjectBuilder> members;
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
        if (slot.is_object()) _open.back().members.emplace(slot);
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
    std::string_view message = error.what();
    message = message.substr(0, message.find("; last read"));
    // A number too large for a double, which may be millions of digits long.
    constexpr std::string_view kOverflow = "number overflow parsing";
    if (const std::size_t overflow = message.find(kOverflow); overflow != std::string_view::npos)
        return Log::EscapeMessage(fmt::format("{} a number", message.substr(0, overflow + kOverflow.size())));
    return Log::EscapeMessage(message);
}

}  // namespace glimmora
