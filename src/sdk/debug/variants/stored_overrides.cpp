/*
 * Writes texts to the preferences as typed values. The type comes either from the model's
 * parameter lists or from a guess at the text, and both ways trim the text first and store a bool
 * as the integer 0 or 1. Removal walks the same lists, so a value stored by guess under a key that
 * the model does not list stays behind.
 */
#include "sdk/debug/variants/stored_overrides.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/ranges.h>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/prefs.h"
#include "sdk/remote/remote_config_data.h"

namespace glimmora::StoredOverrides {
namespace {

template <class Parameter>
bool Lists(const std::vector<Parameter>& parameters, std::string_view key) {
    return std::ranges::find(parameters, key, &Parameter::key) != parameters.end();
}

// The caller parses and passes the result, so one body serves integers and floats. An empty
// `number` means that the text did not parse; then nothing is written, and an earlier override
// under the key remains.
template <class Number>
bool StoreNumber(std::string_view type, std::string_view key, std::string_view text,
                 std::optional<Number> number, void (*store)(std::string_view, Number)) {
    if (!number) {
        Log::Error("  ✗ Failed to parse {} value for {}: '{}'", Strings::ToLowerAscii(type), Log::Escape(key),
                   Log::Escape(text));
        return false;
    }
    store(key, *number);
    Log::Info("  ✓ {} override: {} = {} → {}", type, Log::Escape(key), Log::Escape(text), *number);
    return true;
}

void StoreString(std::string_view key, std::string_view text) {
    Prefs::SetString(key, text);
    Log::Info("  ✓ String override: {} = '{}'", Log::Escape(key), Log::Escape(text));
}

// The order of the attempts decides the type. "TRUE" is stored as the integer 1, "12" as an
// integer although it is also a real, "1.5" as a float, and "abc" as text. Each path stores
// something, which ApplyOverride relies on when it reads the key back.
void StoreGuessed(std::string_view key, std::string_view text) {
    const bool isTrue = Strings::EqualsIgnoringCase(text, "true");
    if (isTrue || Strings::EqualsIgnoringCase(text, "false")) {
        Prefs::SetInt(key, isTrue);
        return Log::Info("  ✓ Bool override: {} = {} (stored as int: {:d})", Log::Escape(key),
                         Log::Escape(text), isTrue);
    }
    if (const auto number = Strings::ParseInt(text)) {
        Prefs::SetInt(key, *number);
        return Log::Info("  ✓ Int override: {} = {} → stored: {}", Log::Escape(key), Log::Escape(text),
                         *number);
    }
    // Logged as information and not as an error, since the next type is still to be tried.
    Log::Info("  ✗ Failed to parse as int: '{}'", Log::Escape(text));
    if (const auto number = ParseFloat(text)) {
        Prefs::SetFloat(key, *number);
        return Log::Info("  ✓ Float override: {} = {} → stored: {}", Log::Escape(key), Log::Escape(text),
                         *number);
    }
    Log::Info("  ✗ Failed to parse as float: '{}'", Log::Escape(text));
    StoreString(key, text);
}

template <class Parameter>
void Remove(const std::vector<Parameter>& parameters) {
    for (const Parameter& parameter : parameters) {
        // Keeps the log to overrides that really existed.
        if (!Prefs::Has(parameter.key)) continue;
        Prefs::Delete(parameter.key);
        Log::Info("Removed override for: {}", parameter.key);
    }
}

}  // namespace

bool ApplyOverrideWithType(std::string_view key, std::string_view value, const RemoteConfigData& model) {
    const std::string_view text = Strings::Trim(value);
    const RemoteConfigDataList& lists = model.parameters;
    // The lists are asked in the order bool, integer, float, text, and the first that has the key
    // decides the type.
    if (Lists(lists.boolParameters, key)) {
        // Any text other than "true", in whatever case, is stored as 0 and counts as applied.
        const bool isTrue = Strings::EqualsIgnoringCase(text, "true");
        Prefs::SetInt(key, isTrue);
        Log::Info("  ✓ Bool override: {} = {} → {}", Log::Escape(key), Log::Escape(text),
                  Strings::BoolText(isTrue));
        return true;
    }
    if (Lists(lists.intParameters, key))
        return StoreNumber("Int", key, text, Strings::ParseInt(text), Prefs::SetInt);
    if (Lists(lists.floatParameters, key))
        return StoreNumber("Float", key, text, ParseFloat(text), Prefs::SetFloat);
    // An unknown key is turned away here, before anything is written. Text parameters need no
    // parsing and so cannot fail.
    if (!Lists(lists.stringParameters, key)) return false;
    StoreString(key, text);
    return true;
}

void ApplyOverride(std::string_view key, std::string_view value) {
    // Stops an empty value only. One made of spaces passes, and is trimmed to an empty text below.
    if (value.empty()) return Log::Warning("Empty value for key: {}, skipping", Log::Escape(key));

    const std::string_view text = Strings::Trim(value);
    // Copied as unsigned, so that bytes above 7F print as two hex digits. For "é" in UTF-8 the
    // line shows the bytes C3-A9 and, counted in UTF-16 units, the length 1.
    const std::vector<unsigned char> bytes(text.begin(), text.end());
    Log::Info("  → Processing: {} = '{}' (length: {}, raw bytes: {})", Log::Escape(key), Log::Escape(text),
              Strings::ToUtf16(text).size(), fmt::format("{:02X}", fmt::join(bytes, "-")));
    StoreGuessed(key, text);
    // The stored value may be of several types, and the generic lambda prints whichever it finds.
    // The value() call counts on StoreGuessed having just written the key.
    std::visit(
        [key](const auto& stored) {
            Log::Info("  → Read back: {} = {}", Log::Escape(key), Log::Escape(fmt::format("{}", stored)));
        },
        Prefs::Get(key).value());
}

void RemoveAll(const RemoteConfigData& model) {
    Remove(model.parameters.boolParameters);
    Remove(model.parameters.floatParameters);
    Remove(model.parameters.stringParameters);
    Remove(model.parameters.intParameters);
}

std::optional<float> ParseFloat(std::string_view text) {
    const std::optional<double> number = Strings::ParseReal(text);
    // Compared as a double, because converting a double outside float's range is undefined
    // behaviour. "1e39" is a valid double but lies above float's limit of about 3.4e38, so it
    // gives nullopt.
    if (!number || std::abs(*number) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*number);
}

}  // namespace glimmora::StoredOverrides
