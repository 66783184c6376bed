#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/json.h"

namespace glimmora {

/// Reads the members of a saved record strictly, so that a damaged one is noticed and not half believed:
/// anything of another type, and a number that is not a 32-bit integer, throws.
class RecordReader {
public:
    /// Throws unless the text is a JSON object.
    explicit RecordReader(std::string_view text);

    /// A member that is missing or null leaves `field` as it is.
    template <class T>
    void Read(const char* member, T& field) const {
        const auto found = _record.find(member);
        if (found != _record.end() && !found->is_null()) Convert(*found, field);
    }

private:
    static void Expect(bool holds, std::string_view expected, const Json& found);
    static int ToKey(const std::string& name);
    static void Convert(const Json& json, int& value);
    static void Convert(const Json& json, std::string& value);

    template <class T>
    static void Convert(const Json& json, std::vector<T>& values) {
        Expect(json.is_array(), "an array", json);
        values.clear();
        for (const Json& item : json) Convert(item, values.emplace_back());
    }

    template <class T>
    static void Convert(const Json& json, std::map<int, T>& values) {
        Expect(json.is_object(), "an object", json);
        // The game writes the keys in order, so that each goes at the end without a search.
        for (const auto& member : json.items())
            Convert(member.value(), values.try_emplace(values.end(), ToKey(member.key()))->second);
    }

    Json _record;
};

}  // namespace glimmora
