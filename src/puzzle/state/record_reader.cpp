/*
 * Guards each copy out of the parsed JSON with a check of its type, so that a wrong value throws
 * before it is copied. The two conversions here are also what the array and map templates of the
 * header end in, item by item.
 */
#include "puzzle/state/record_reader.h"

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/base/parse_json.h"
#include "engine/base/strings.h"

namespace glimmora {

RecordReader::RecordReader(std::string_view text) : _record(ParseJson(text)) {
    Expect(_record.is_object(), "an object", _record);
}

void RecordReader::Expect(bool holds, std::string_view expected, const Json& found) {
    if (holds) return;
    // What was found is the stored text's, and may be long.
    const std::string shown = found.is_string()
                                  ? fmt::format("\"{}\"", Log::Escape(found.get_ref<const std::string&>()))
                              : found.is_primitive() ? Log::Escape(found.dump())
                                                     : found.type_name();
    throw std::invalid_argument(fmt::format("Expected {} but found {}", expected, shown));
}

int RecordReader::ToKey(const std::string& name) {
    const std::optional<int> key = Strings::ParseInt(name);
    Expect(key.has_value(), "a whole number as a key", name);
    return *key;
}

void RecordReader::Convert(const Json& json, int& value) {
    // A whole number without a minus sign is stored as unsigned and has to be compared as such:
    // 18446744073709551615 read as signed would turn into -1 and seem to fit. A number like 3.0 is
    // a float and fails both ways.
    const bool fits = json.is_number_unsigned()
                          ? std::in_range<int>(json.get<std::uint64_t>())
                          : json.is_number_integer() && std::in_range<int>(json.get<std::int64_t>());
    Expect(fits, "a whole number", json);
    json.get_to(value);
}

void RecordReader::Convert(const Json& json, std::string& value) {
    Expect(json.is_string(), "a text", json);
    json.get_to(value);
}

}  // namespace glimmora
