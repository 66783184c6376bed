/*
 * Keeps counts per level in a JSON preference, with loading spread over calls and saving built
 * from text already made. `Load` takes the stored text and `LoadSome` reads it in shares, in the
 * exact form that saving writes; any other form goes to the JSON library in one go, and both ways
 * end in `Merge`. Getting or setting a value finishes a pending load first. New levels pass
 * through `Add` and new values through `Change`, which keep the cached text in step. The session
 * record is separate and read whole.
 */
#include "meta/analytics/analytics_records.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/base/clock.h"
#include "engine/base/json.h"
#include "engine/base/json_text.h"
#include "engine/base/log.h"
#include "engine/base/parse_json.h"
#include "engine/base/saved_count.h"
#include "engine/platform/prefs.h"
#include "puzzle/state/static_function.h"

namespace glimmora::Ferrow {

// The library calls this for each stored breakdown. Null leaves `used` as it was and a missing
// perk counts 0, but a value that is not an object throws, which makes the whole record
// unreadable. The counts are matched by position, so their order must be that of the struct's
// members.
static void from_json(const Json& json, BonusBreakdown& used) {
    if (json.is_null()) return;
    const auto count = [&](const char* perk) { return SavedCount(json.value(perk, 0)); };
    used = {count("hint"), count("reveal"), count("simplify"), count("rotate")};
}

namespace {

constexpr std::string_view kUserDataKey = "ferrowdata";

/// A record that cannot be read is kept aside, as the player's records are, before the next save replaces it.
void KeepUnreadable(std::string_view key, const std::string& text, const std::exception& error) {
    Log::Error("The record \"{}\" cannot be read and starts empty: {}", key,
               Log::EscapeMessage(error.what()));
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

void AppendValue(std::string& text, int count) {
    JsonText::AppendInt(text, count);
}

// `Read` takes this text back letter for letter, so the names, their order and the lack of spaces
// must change in both together. Two hints and one reveal give
// {"hint":2,"reveal":1,"simplify":0,"rotate":0}.
void AppendValue(std::string& text, const BonusBreakdown& used) {
    text += R"({"hint":)";
    JsonText::AppendInt(text, used.hint);
    text += R"(,"reveal":)";
    JsonText::AppendInt(text, used.reveal);
    text += R"(,"simplify":)";
    JsonText::AppendInt(text, used.simplify);
    text += R"(,"rotate":)";
    JsonText::AppendInt(text, used.rotate);
    text += '}';
}

// Read back as written above and in no other form, so that any other text goes to the JSON library.

/// A count that the record believes, as `AppendValue` writes it. One past what is believed is left to the
/// library, so that it is taken as the nearest believed count and written so.
bool Read(JsonTextReader& reader, int& count) {
    const std::optional<int> read = reader.Int();
    if (!read || *read != SavedCount(*read)) return false;
    count = *read;
    return true;
}

// Stops at the first mismatch, perhaps with `used` half filled. The caller then gives up
// everything read so far and starts over with the library.
bool Read(JsonTextReader& reader, BonusBreakdown& used) {
    return reader.Take(R"({"hint":)") && Read(reader, used.hint) && reader.Take(R"(,"reveal":)") &&
           Read(reader, used.reveal) && reader.Take(R"(,"simplify":)") && Read(reader, used.simplify) &&
           reader.Take(R"(,"rotate":)") && Read(reader, used.rotate) && reader.Take("}");
}

std::string TodayInUtc() {
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(Clock::UtcNow())};
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
}

}  // namespace

UserData UserData::StartSession() {
    UserData user{TodayInUtc()};
    ReadRecord(kUserDataKey, [&](const Json& json) {
        // Read ahead of the date, so that a count of the wrong type throws before the date is
        // replaced: the stored pair is taken whole or not at all.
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

// What a load needs to go on where the last share stopped. The text is kept whole to the end,
// because the library may have to read it from the start, an unreadable one is put aside, and the
// values' text is copied out of it.
template <class Value>
struct LevelRecord<Value>::Loading {
    enum class Part { Keys, Values, Entries };

    std::string text;
    /// Where the reading has come to in `text`.
    std::size_t at = 0;
    Part part = Part::Keys;
    std::vector<std::string> keys;
    std::vector<Value> values;
    /// Where the values begin in `text`, and where each one's text ends from there, counting the bracket
    /// before the first as the comma that the record's pages put before each.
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
    // Comes before `_loading` is replaced below, or what an earlier load had still to enter would
    // be lost.
    FinishLoading();
    if (!Prefs::Has(_preference)) return;
    _loading = std::make_unique<Loading>();
    _loading->text = Prefs::GetString(_preference);
    // With entries already present the merged record may differ from the stored text, which then
    // cannot serve as its written form.
    _loading->fresh = _keys.empty();
}

// True means that nothing is left to read, also after a failure, so a caller that repeats until
// true comes to an end.
template <class Value>
bool LevelRecord<Value>::LoadSome(std::size_t items) {
    if (!_loading) return true;
    Loading& loading = *_loading;
    try {
        const Reading reading = ReadAsWritten(loading, items);
        if (reading == Reading::More) return false;
        // Only the reading of keys and values can end in this, before any of them is entered, so
        // starting over from the whole text enters nothing twice.
        if (reading == Reading::OtherForm) ReadOtherForm(loading.text);
    } catch (const std::exception& error) {
        KeepUnreadable(_preference, loading.text, error);
    }
    _loading.reset();
    return true;
}

// Works in one go, whatever the share. All the checks come before `Merge`, so a text that fails
// them leaves the record as it was.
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

// Each key, value and entry costs one of `items`, counted down across the parts. With 10000 levels
// and 16384 items a call, the first call reads all the keys and 6384 values; the second reads the
// other 3616 values and enters all 10000, with 2768 items left. An `at` of 0 marks the first call.
template <class Value>
typename LevelRecord<Value>::Reading LevelRecord<Value>::ReadAsWritten(Loading& loading, std::size_t& items) {
    using Part = typename Loading::Part;
    JsonTextReader reader(std::string_view(loading.text).substr(loading.at));
    const auto stop = [&](Reading reading) {
        loading.at = static_cast<std::size_t>(reader.Here() - loading.text.data());
        return reading;
    };
    if (loading.part == Part::Keys) {
        if (loading.at == 0 && !reader.Take(R"({"keys":[)")) return Reading::OtherForm;
        bool more = !(loading.at == 0 && reader.Take("]"));
        for (; more && items > 0; --items) {
            const std::optional<std::string_view> key = reader.PlainString();
            if (!key) return Reading::OtherForm;
            loading.keys.emplace_back(*key);
            if (reader.Take("]")) {
                more = false;
            } else if (!reader.Take(",")) {
                return Reading::OtherForm;
            }
        }
        if (more) return stop(Reading::More);
        if (!reader.Take(R"(,"values":[)")) return Reading::OtherForm;
        // The offset of the bracket itself, one before where the reader stands. In
        // {"keys":["1","2"],"values":[3,12]} it is 27.
        loading.valuesAt = static_cast<std::size_t>(reader.Here() - 1 - loading.text.data());
        loading.part = reader.Take("]") ? Part::Entries : Part::Values;
        if (loading.part == Part::Entries && !(reader.Take("}") && reader.AtEnd() && loading.keys.empty()))
            return Reading::OtherForm;
    }
    if (loading.part == Part::Values) {
        const char* valuesText = loading.text.data() + loading.valuesAt;
        bool more = true;
        for (; more && items > 0; --items) {
            if (!Read(reader, loading.values.emplace_back())) return Reading::OtherForm;
            // Counted from the bracket, [3,12] gives the ends 2 and 5, the same as in a page that
            // holds ,3,12.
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
    if (loading.fresh && _keys.size() == count && count > 0) TakeWrittenValues(loading);
    return Reading::Done;
}

// Levels already in the record take the loaded value. Keys 7, 8, 7 with values 1, 2, 3 leave 7
// with 3 and 8 with 2, in that order.
template <class Value>
void LevelRecord<Value>::Merge(std::span<std::string> keys, std::span<const Value> values) {
    // A repeated key keeps its first place and takes its last value.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::size_t index = IndexOf(keys[i]);
        if (index < _keys.size()) {
            Change(index, values[i]);
            continue;
        }
        Add(std::move(keys[i]), values[i]);
    }
}

template <class Value>
Value LevelRecord<Value>::Get(std::string_view level) {
    // An early caller would otherwise get 0 for a level whose share has not been read yet.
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

// Joins text that is mostly made already: `_keysText` and the pages have a comma before each item,
// and only values past `_writtenValues` are formatted now. Keys ,"1","2" and a page ,3,12 become
// {"keys":["1","2"],"values":[3,12]}.
template <class Value>
std::string LevelRecord<Value>::Text() {
    FinishLoading();
    for (; _writtenValues < _values.size(); ++_writtenValues) {
        // Pages fill in order without gaps, so value i is on page i / `kPageValues`, as `Change`
        // expects.
        if (_writtenValues % kPageValues == 0) _valuePages.emplace_back();
        ValuesPage& page = _valuePages.back();
        page.text += ',';
        AppendValue(page.text, _values[_writtenValues]);
        page.ends.push_back(static_cast<std::uint32_t>(page.text.size()));
    }
    std::size_t valuesSize = 0;
    for (const ValuesPage& page : _valuePages) valuesSize += page.text.size();
    std::string text;
    text.reserve(_keysText.size() + valuesSize + 32);
    text += R"({"keys":[)";
    // Leaves out the first comma. Starting at 1 in an empty string would throw.
    if (!_keysText.empty()) text.append(_keysText, 1);
    text += R"(],"values":[)";
    for (const ValuesPage& page : _valuePages) text.append(page.text, &page == _valuePages.data() ? 1 : 0);
    text += "]}";
    return text;
}

// A level that is not there gives the number of keys, which the callers test for.
template <class Value>
std::size_t LevelRecord<Value>::IndexOf(std::string_view level) const {
    return _index.Find(level, _keys.size(),
                       [this](std::size_t place) -> const std::string& { return _keys[place]; });
}

// The level must be new, so callers look it up first. The value's text is left to `Text`, which
// finds `_writtenValues` behind.
template <class Value>
void LevelRecord<Value>::Add(std::string key, const Value& value) {
    // The key's text comes first, so that one that cannot be written throws before anything has changed.
    const std::size_t written = _keysText.size();
    _keysText += ',';
    try {
        JsonText::AppendString(_keysText, key);
    } catch (...) {
        _keysText.resize(written);
        throw;
    }
    _keys.push_back(std::move(key));
    _values.push_back(value);
    IndexLast();
}

template <class Value>
void LevelRecord<Value>::IndexLast() {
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
        Add(std::string(level), value);
        return;
    }
    Change(index, value);
}

template <class Value>
void LevelRecord<Value>::Change(std::size_t index, const Value& value) {
    _values[index] = value;
    // This value has no text yet; `Text` will make it from `_values`.
    if (index >= _writtenValues) return;
    // Only this value's text is written again, and only the rest of its page moves.
    ValuesPage& page = _valuePages[index / kPageValues];
    const std::size_t at = index % kPageValues;
    const std::uint32_t start = at == 0 ? 0 : page.ends[at - 1];
    _valueText.assign(1, ',');
    AppendValue(_valueText, value);
    page.text.replace(start, page.ends[at] - start, _valueText);
    // Modulo 2^32, which also moves the ends back when the text is shorter.
    const std::uint32_t moved = start + static_cast<std::uint32_t>(_valueText.size()) - page.ends[at];
    // Starts at this value, whose own end moves too. On a page ,3,12,5 with the ends 2, 5, 7,
    // turning 12 into 7 gives ,3,7,5: `moved` is 2 + 2 - 5, that is -1, and the ends become 2, 4,
    // 6.
    for (std::size_t later = at; later < page.ends.size(); ++later) page.ends[later] += moved;
}

// Cuts the stored list into the pages that `Text` would have made. The record must hold exactly
// these values in this order, which the caller checks. If a page held two values, [3,12,5] with
// the ends 2, 5, 7 would give the pages ,3,12 and ,5, the second with the end 7 - 5 = 2.
template <class Value>
void LevelRecord<Value>::TakeWrittenValues(const Loading& loading) {
    const std::vector<std::size_t>& ends = loading.valueEnds;
    _valuePages.clear();
    for (std::size_t first = 0; first < ends.size(); first += kPageValues) {
        const std::size_t last = std::min(first + kPageValues, ends.size()) - 1;
        const std::size_t start = first == 0 ? 0 : ends[first - 1];
        ValuesPage& page = _valuePages.emplace_back();
        // The first value follows the bracket, for which its page has a comma.
        page.text.reserve(ends[last] - start);
        page.text += ',';
        page.text.append(loading.text, loading.valuesAt + start + 1, ends[last] - start - 1);
        page.ends.reserve(last - first + 1);
        for (std::size_t value = first; value <= last; ++value)
            page.ends.push_back(static_cast<std::uint32_t>(ends[value] - start));
    }
    _writtenValues = ends.size();
}

// The member functions are defined only here, so another value type needs its own line here, and
// its own `AppendValue` and `Read`.
template class LevelRecord<int>;
template class LevelRecord<BonusBreakdown>;

}  // namespace glimmora::Ferrow
