/*
 * Keeps a JSON object as text and edits single values within it. The vectors run in parallel:
 * place i holds a name and the range of its value in _text, and _index leads from a name to its
 * place. Read and Set both add members through Append, and places are never removed or reordered,
 * so ranges grow with the place.
 */
#include "clients/local/properties_text.h"

#include <nlohmann/json.hpp>

#include "engine/base/parse_json.h"

namespace glimmora {
namespace {

std::string JsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

PropertiesText PropertiesText::Read(std::string_view stored) {
    const Json object = ParseJson(stored);
    if (!object.is_object()) throw JsonError("it is no JSON object");
    PropertiesText properties;
    const auto& members = object.get_ref<const Json::object_t&>();
    properties._text.reserve(stored.size());
    properties._index.Reserve(members.size());
    // A name occurs once, as the parser keeps the last of repeated ones.
    for (const auto& [name, value] : members) properties.Append(name, JsonText(value));
    return properties;
}

bool PropertiesText::Set(std::string_view name, std::string_view value) {
    const std::string valueText = JsonText(Json(value));
    const std::size_t place = Find(name);
    if (place == _names.size()) {
        Append(std::string(name), valueText);
        return true;
    }
    const std::size_t start = _starts[place];
    const std::size_t length = _ends[place] - start;
    // Compares JSON text, so a stored number 5 differs from the string "5" and is replaced by it.
    if (std::string_view(_text).substr(start, length) == valueText) return false;
    _text.replace(start, length, valueText);
    _ends[place] = start + valueText.size();
    // Values behind the changed one shift by the difference in length. In {"a":"x","b":"y"},
    // setting a to "long" makes its text 6 bytes instead of 3, so the start of b's value moves
    // from 13 to 16. Subtracting first cannot wrap below zero, since a later offset is at least
    // `length`.
    for (std::size_t later = place + 1; later < _names.size(); ++later) {
        _starts[later] = _starts[later] - length + valueText.size();
        _ends[later] = _ends[later] - length + valueText.size();
    }
    return true;
}

// The name must not be present yet: Set looks first, and Read takes names from a parsed object.
void PropertiesText::Append(std::string name, std::string_view valueText) {
    // In place of the closing brace.
    _text.pop_back();
    if (!_names.empty()) _text += ',';
    _text += JsonText(Json(name));
    _text += ':';
    _starts.push_back(_text.size());
    _text += valueText;
    _ends.push_back(_text.size());
    _text += '}';
    // When Reserve returns false, the earlier names are entered again before the new one.
    if (!_index.Reserve(_names.size() + 1)) {
        for (std::size_t place = 0; place < _names.size(); ++place) {
            _index.FindOrAdd(_names[place], place,
                             [this](std::size_t at) -> std::string_view { return _names[at]; });
        }
    }
    // Stored before it is indexed, because the index reads names back through their place.
    _names.push_back(std::move(name));
    _index.FindOrAdd(_names.back(), _names.size() - 1,
                     [this](std::size_t at) -> std::string_view { return _names[at]; });
}

std::size_t PropertiesText::Find(std::string_view name) const {
    return _index.Find(name, _names.size(),
                       [this](std::size_t at) -> std::string_view { return _names[at]; });
}

}  // namespace glimmora
