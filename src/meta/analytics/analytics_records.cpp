#include "meta/analytics/analytics_records.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <optional>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/base/clock.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/parse_json.h"
#include "engine/base/saved_count.h"
#include "engine/base/strings.h"
#include "engine/platform/prefs.h"
#include "puzzle/state/static_function.h"

namespace glimmora::Ferrow {

static void from_json(const Json& json, BonusBreakdown& used) {
    if (json.is_null()) return;
    const auto count = [&](const char* perk) { return SavedCount(json.value(perk, 0)); };
    used = {count("hint"), count("reveal"), count("simplify"), count("rotate")};
}

namespace {

constexpr std::string_view kUserDataKey = "ferrowdata";

/// Hands `read` the text of the stored record, if there is one. One that cannot be read is kept aside, as the
/// player's records are, before the next save replaces it.
template <class Read>
void ReadStoredText(std::string_view key, Read read) {
    if (!Prefs::Has(key)) return;
    const std::string text = Prefs::GetString(key);
    try {
        read(text);
    } catch (const std::exception& error) {
        Log::Error("The record \"{}\" cannot be read and starts empty: {}", key, error.what());
        StaticFunction::KeepUnreadable(key, text);
    }
}

template <class Read>
void ReadRecord(std::string_view key, Read read) {
    ReadStoredText(key, [&](const std::string& text) { read(ParseJson(text)); });
}

/// Whether the JSON library writes the character as it is in a string.
bool NeedsNoEscape(char c) {
    return c >= 0x20 && c < 0x7F && c != '"' && c != '\\';
}

void AppendValue(std::string& text, int count) {
    Strings::AppendInt(text, count);
}

void AppendValue(std::string& text, const BonusBreakdown& used) {
    text += R"({"hint":)";
    Strings::AppendInt(text, used.hint);
    text += R"(,"reveal":)";
    Strings::AppendInt(text, used.reveal);
    text += R"(,"simplify":)";
    Strings::AppendInt(text, used.simplify);
    text += R"(,"rotate":)";
    Strings::AppendInt(text, used.rotate);
    text += '}';
}

/// A key as the JSON library writes it. Those that need no escape, as a level's number, are copied.
void AppendKey(std::string& text, const std::string& key) {
    if (!std::ranges::all_of(key, NeedsNoEscape)) {
        text += Json(key).dump();
        return;
    }
    text += '"';
    text += key;
    text += '"';
}

/// Reads what the writing above gives and nothing else, so that any other text goes to the JSON library.
class WrittenText {
public:
    explicit WrittenText(std::string_view text) : _rest(text) {}

    bool Take(std::string_view expected) {
        if (!_rest.starts_with(expected)) return false;
        _rest.remove_prefix(expected.size());
        return true;
    }

    bool AtEnd() const { return _rest.empty(); }
    const char* Here() const { return _rest.data(); }

    /// A key that `AppendKey` copies.
    std::optional<std::string> Key() {
        if (!Take("\"")) return std::nullopt;
        const auto end = std::ranges::find_if_not(_rest, NeedsNoEscape);
        if (end == _rest.end() || *end != '"') return std::nullopt;
        std::string key(_rest.begin(), end);
        _rest.remove_prefix(key.size() + 1);
        return key;
    }

    /// A count as the game writes it: no sign, no leading zero, and few enough digits to fit.
    std::optional<int> Count() {
        std::size_t digits = 0;
        while (digits < _rest.size() && _rest[digits] >= '0' && _rest[digits] <= '9') ++digits;
        if (digits == 0 || digits > 9 || (digits > 1 && _rest[0] == '0')) return std::nullopt;
        int count = 0;
        std::from_chars(_rest.data(), _rest.data() + digits, count);
        // One that is taken as another would be written otherwise.
        if (count != SavedCount(count)) return std::nullopt;
        _rest.remove_prefix(digits);
        return count;
    }

    bool Read(int& count) {
        const std::optional<int> read = Count();
        if (read) count = *read;
        return read.has_value();
    }

    bool Read(BonusBreakdown& used) {
        return Take(R"({"hint":)") && Read(used.hint) && Take(R"(,"reveal":)") && Read(used.reveal) &&
               Take(R"(,"simplify":)") && Read(used.simplify) && Take(R"(,"rotate":)") && Read(used.rotate) &&
               Take("}");
    }

private:
    std::string_view _rest;
};

std::string TodayInUtc() {
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(Clock::UtcNow())};
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
}

}  // namespace

UserData UserData::StartSession() {
    UserData user{TodayInUtc()};
    ReadRecord(kUserDataKey, [&](const Json& json) {
        const int sessions = json.value("sessionCount", 0);
        user.installDate = json.value("installDate", user.installDate);
        user.sessionCount = SavedCount(sessions);
    });
    ++user.sessionCount;
    const Json record{{"installDate", user.installDate}, {"sessionCount", user.sessionCount}};
    Prefs::SetString(kUserDataKey, record.dump());
    return user;
}

void BonusBreakdown::Increment(std::string_view perkType) {
    if (perkType == "hint") ++hint;
    if (perkType == "reveal") ++reveal;
    if (perkType == "simplify") ++simplify;
    if (perkType == "rotate") ++rotate;
}

template <class Value>
void LevelRecord<Value>::Load() {
    ReadStoredText(_preference, [this](const std::string& text) {
        if (ReadAsWritten(text)) return;
        const Json json = ParseJson(text);
        auto keys = json.at("keys").get<std::vector<std::string>>();
        auto values = json.at("values").get<std::vector<Value>>();
        if constexpr (std::is_same_v<Value, int>) std::ranges::transform(values, values.begin(), SavedCount);
        if (keys.size() != values.size()) throw std::runtime_error("its keys and values differ in number");
        Merge(keys, values);
    });
}

template <class Value>
bool LevelRecord<Value>::ReadAsWritten(std::string_view text) {
    WrittenText reader(text);
    std::vector<std::string> keys;
    std::vector<Value> values;
    if (!reader.Take(R"({"keys":[)")) return false;
    if (!reader.Take("]")) {
        do {
            std::optional<std::string> key = reader.Key();
            if (!key) return false;
            keys.push_back(std::move(*key));
        } while (reader.Take(","));
        if (!reader.Take("]")) return false;
    }
    if (!reader.Take(R"(,"values":[)")) return false;
    // Where each value's text ends, counted as in `_valuesText`, which puts a comma before the first as well.
    const char* valuesText = reader.Here() - 1;
    std::vector<std::size_t> valueEnds;
    if (!reader.Take("]")) {
        do {
            if (!reader.Read(values.emplace_back())) return false;
            valueEnds.push_back(static_cast<std::size_t>(reader.Here() - valuesText));
        } while (reader.Take(","));
        if (!reader.Take("]")) return false;
    }
    if (!reader.Take("}") || !reader.AtEnd() || keys.size() != values.size()) return false;
    const bool fresh = _keys.empty();
    Merge(keys, values);
    // Without a repeated key, the stored text is what `Text` would write, so that the first save after the
    // start need not write every value again.
    if (fresh && _keys.size() == values.size() && !values.empty()) {
        _valuesText.assign(1, ',');
        _valuesText.append(valuesText + 1, valueEnds.back() - 1);
        _valueEnds = std::move(valueEnds);
        _writtenValues = _values.size();
    }
    return true;
}

template <class Value>
void LevelRecord<Value>::Merge(std::vector<std::string>& keys, std::vector<Value>& values) {
    _keys.reserve(_keys.size() + keys.size());
    _values.reserve(_values.size() + values.size());
    // A repeated key keeps its first place and takes its last value.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::size_t index = IndexOf(keys[i]);
        if (index < _keys.size()) {
            _values[index] = values[i];
            _writtenValues = std::min(_writtenValues, index);
            continue;
        }
        _keys.push_back(std::move(keys[i]));
        _values.push_back(values[i]);
        IndexLast();
    }
}

template <class Value>
Value LevelRecord<Value>::Get(std::string_view level) const {
    const std::size_t index = IndexOf(level);
    return index < _values.size() ? _values[index] : Value{};
}

template <class Value>
void LevelRecord<Value>::Set(std::string_view level, const Value& value) {
    const std::size_t index = IndexOf(level);
    if (index < _values.size() && _values[index] == value) return;
    Put(level, value);
    Save();
}

template <class Value>
void LevelRecord<Value>::Save() const {
    Prefs::SetString(_preference, Text());
}

template <class Value>
std::string LevelRecord<Value>::Text() const {
    if (_writtenValues < _values.size()) {
        _valuesText.resize(_writtenValues == 0 ? 0 : _valueEnds[_writtenValues - 1]);
        _valueEnds.resize(_writtenValues);
        for (std::size_t i = _writtenValues; i < _values.size(); ++i) {
            _valuesText += ',';
            AppendValue(_valuesText, _values[i]);
            _valueEnds.push_back(_valuesText.size());
        }
        _writtenValues = _values.size();
    }
    std::string text;
    text.reserve(_keysText.size() + _valuesText.size() + 32);
    text += R"({"keys":[)";
    if (!_keysText.empty()) text.append(_keysText, 1);
    text += R"(],"values":[)";
    if (!_valuesText.empty()) text.append(_valuesText, 1);
    text += "]}";
    return text;
}

template <class Value>
std::size_t LevelRecord<Value>::IndexOf(std::string_view level) const {
    return _index.Find(level, _keys.size(),
                       [this](std::size_t place) -> const std::string& { return _keys[place]; });
}

template <class Value>
void LevelRecord<Value>::IndexLast() {
    _keysText += ',';
    AppendKey(_keysText, _keys.back());
    const auto keyAt = [this](std::size_t place) -> const std::string& { return _keys[place]; };
    const std::size_t count = _keys.size();
    if (_index.Reserve(count)) {
        _index.FindOrAdd(_keys.back(), count - 1, keyAt);
        return;
    }
    for (std::size_t place = 0; place < count; ++place) _index.FindOrAdd(_keys[place], place, keyAt);
}

template <class Value>
void LevelRecord<Value>::Put(std::string_view level, const Value& value) {
    const std::size_t index = IndexOf(level);
    if (index == _keys.size()) {
        _keys.emplace_back(level);
        _values.push_back(value);
        IndexLast();
        return;
    }
    _values[index] = value;
    _writtenValues = std::min(_writtenValues, index);
}

template class LevelRecord<int>;
template class LevelRecord<BonusBreakdown>;

}  // namespace glimmora::Ferrow
