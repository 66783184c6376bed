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
#include "engine/base/text_cursor.h"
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

/// A record that cannot be read is kept aside, as the player's records are, before the next save replaces it.
void KeepUnreadable(std::string_view key, const std::string& text, const std::exception& error) {
    Log::Error("The record \"{}\" cannot be read and starts empty: {}", key, Log::Escape(error.what()));
    StaticFunction::KeepUnreadable(key, text);
}

/// Hands `read` the stored record, if there is one.
template <class Read>
void ReadRecord(std::string_view key, Read read) {
    if (!Prefs::Has(key)) return;
    const std::string text = Prefs::GetString(key);
    try {
        read(ParseJson(text));
    } catch (const std::exception& error) {
        KeepUnreadable(key, text, error);
    }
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
class WrittenText : public TextCursor {
public:
    using TextCursor::TextCursor;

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
struct LevelRecord<Value>::Loading {
    enum class Part { Keys, Values, Entries };

    std::string text;
    /// Where the reading has come to in `text`.
    std::size_t at = 0;
    Part part = Part::Keys;
    std::vector<std::string> keys;
    std::vector<Value> values;
    /// Where the values begin in `text`, and where each one's text ends from there, counted as in
    /// `_valuesText`, which puts a comma before the first as well.
    std::size_t valuesAt = 0;
    std::vector<std::size_t> valueEnds;
    /// How many of the keys and values are entered in the record.
    std::size_t entered = 0;
    /// The record held nothing before.
    bool fresh = false;
};

template <class Value>
LevelRecord<Value>::LevelRecord(std::string_view preference) : _preference(preference) {}

template <class Value>
LevelRecord<Value>::~LevelRecord() = default;

template <class Value>
void LevelRecord<Value>::Load() {
    FinishLoading();
    if (!Prefs::Has(_preference)) return;
    _loading = std::make_unique<Loading>();
    _loading->text = Prefs::GetString(_preference);
    _loading->fresh = _keys.empty();
}

template <class Value>
bool LevelRecord<Value>::LoadSome(std::size_t items) {
    if (!_loading) return true;
    Loading& loading = *_loading;
    try {
        const Reading reading = ReadAsWritten(loading, items);
        if (reading == Reading::More) return false;
        if (reading == Reading::OtherForm) ReadOtherForm(loading.text);
    } catch (const std::exception& error) {
        KeepUnreadable(_preference, loading.text, error);
    }
    _loading.reset();
    return true;
}

template <class Value>
void LevelRecord<Value>::ReadOtherForm(const std::string& text) {
    const Json json = ParseJson(text);
    auto keys = json.at("keys").get<std::vector<std::string>>();
    auto values = json.at("values").get<std::vector<Value>>();
    if constexpr (std::is_same_v<Value, int>) std::ranges::transform(values, values.begin(), SavedCount);
    if (keys.size() != values.size()) throw std::runtime_error("its keys and values differ in number");
    _keys.reserve(_keys.size() + keys.size());
    _values.reserve(_values.size() + values.size());
    Merge(keys, values);
}

template <class Value>
typename LevelRecord<Value>::Reading LevelRecord<Value>::ReadAsWritten(Loading& loading, std::size_t& items) {
    using Part = typename Loading::Part;
    WrittenText reader(std::string_view(loading.text).substr(loading.at));
    const auto stop = [&](Reading reading) {
        loading.at = static_cast<std::size_t>(reader.Here() - loading.text.data());
        return reading;
    };
    if (loading.part == Part::Keys) {
        if (loading.at == 0 && !reader.Take(R"({"keys":[)")) return Reading::OtherForm;
        bool more = !(loading.at == 0 && reader.Take("]"));
        for (; more && items > 0; --items) {
            std::optional<std::string> key = reader.Key();
            if (!key) return Reading::OtherForm;
            loading.keys.push_back(std::move(*key));
            if (reader.Take("]")) {
                more = false;
            } else if (!reader.Take(",")) {
                return Reading::OtherForm;
            }
        }
        if (more) return stop(Reading::More);
        if (!reader.Take(R"(,"values":[)")) return Reading::OtherForm;
        loading.valuesAt = static_cast<std::size_t>(reader.Here() - 1 - loading.text.data());
        loading.part = reader.Take("]") ? Part::Entries : Part::Values;
        if (loading.part == Part::Entries && !(reader.Take("}") && reader.AtEnd() && loading.keys.empty()))
            return Reading::OtherForm;
    }
    if (loading.part == Part::Values) {
        const char* valuesText = loading.text.data() + loading.valuesAt;
        bool more = true;
        for (; more && items > 0; --items) {
            if (!reader.Read(loading.values.emplace_back())) return Reading::OtherForm;
            loading.valueEnds.push_back(static_cast<std::size_t>(reader.Here() - valuesText));
            if (reader.Take("]")) {
                more = false;
            } else if (!reader.Take(",")) {
                return Reading::OtherForm;
            }
        }
        if (more) return stop(Reading::More);
        if (!reader.Take("}") || !reader.AtEnd() || loading.keys.size() != loading.values.size())
            return Reading::OtherForm;
        loading.part = Part::Entries;
    }
    const std::size_t count = loading.keys.size();
    if (loading.entered == 0) {
        // Room for all of them at once, so that no share has to move those before it.
        _keys.reserve(_keys.size() + count);
        _values.reserve(_values.size() + count);
        if (!_index.Reserve(_keys.size() + count)) Reindex();
    }
    const std::size_t share = std::min(items, count - loading.entered);
    Merge(std::span(loading.keys).subspan(loading.entered, share),
          std::span(loading.values).subspan(loading.entered, share));
    loading.entered += share;
    items -= share;
    if (loading.entered < count) return stop(Reading::More);
    // Without a repeated key, the stored text is what `Text` would write, so that the first save after the
    // start need not write every value again.
    if (loading.fresh && _keys.size() == count && count > 0) {
        _valuesText.assign(1, ',');
        _valuesText.append(loading.text, loading.valuesAt + 1, loading.valueEnds.back() - 1);
        _valueEnds = std::move(loading.valueEnds);
        _writtenValues = _values.size();
    }
    return Reading::Done;
}

template <class Value>
void LevelRecord<Value>::Merge(std::span<std::string> keys, std::span<const Value> values) {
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
Value LevelRecord<Value>::Get(std::string_view level) {
    FinishLoading();
    const std::size_t index = IndexOf(level);
    return index < _values.size() ? _values[index] : Value{};
}

template <class Value>
void LevelRecord<Value>::Set(std::string_view level, const Value& value) {
    FinishLoading();
    const std::size_t index = IndexOf(level);
    if (index < _values.size() && _values[index] == value) return;
    Put(level, value);
    Save();
}

template <class Value>
void LevelRecord<Value>::Save() {
    Prefs::SetString(_preference, Text());
}

template <class Value>
std::string LevelRecord<Value>::Text() {
    FinishLoading();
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
    Reindex();
}

template <class Value>
void LevelRecord<Value>::Reindex() {
    const auto keyAt = [this](std::size_t place) -> const std::string& { return _keys[place]; };
    for (std::size_t place = 0; place < _keys.size(); ++place) _index.FindOrAdd(_keys[place], place, keyAt);
}

template <class Value>
void LevelRecord<Value>::Put(std::string_view level, const Value& value) {
    FinishLoading();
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
