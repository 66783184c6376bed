#include "meta/analytics/analytics_records.h"

#include <algorithm>
#include <chrono>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/base/clock.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/parse_json.h"
#include "engine/base/saved_count.h"
#include "engine/platform/prefs.h"
#include "puzzle/state/static_function.h"

namespace glimmora::Ferrow {

static void to_json(Json& json, const BonusBreakdown& used) {
    json = {
        {"hint", used.hint}, {"reveal", used.reveal}, {"simplify", used.simplify}, {"rotate", used.rotate}};
}

static void from_json(const Json& json, BonusBreakdown& used) {
    if (json.is_null()) return;
    const auto count = [&](const char* perk) { return SavedCount(json.value(perk, 0)); };
    used = {count("hint"), count("reveal"), count("simplify"), count("rotate")};
}

namespace {

constexpr std::string_view kUserDataKey = "ferrowdata";

/// Hands `read` the stored record, if there is one. One that cannot be read is kept aside, as the player's
/// records are, before the next save replaces it.
template <class Read>
void ReadRecord(std::string_view key, Read read) {
    if (!Prefs::Has(key)) return;
    const std::string text = StaticFunction::StoredText(key);
    try {
        read(ParseJson(text));
    } catch (const std::exception& error) {
        Log::Error("The record \"{}\" cannot be read and starts empty: {}", key, error.what());
        StaticFunction::KeepUnreadable(key, text);
    }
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
    ReadRecord(_preference, [this](const Json& json) {
        const auto keys = json.at("keys").get<std::vector<std::string>>();
        auto values = json.at("values").get<std::vector<Value>>();
        if constexpr (std::is_same_v<Value, int>) std::ranges::transform(values, values.begin(), SavedCount);
        if (keys.size() != values.size()) throw std::runtime_error("its keys and values differ in number");
        // As `Put` does for each, in time that does not grow with the square of the number of levels.
        std::unordered_map<std::string, std::size_t> places;
        for (std::size_t i = 0; i < _keys.size(); ++i) places.try_emplace(_keys[i], i);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const auto [place, added] = places.try_emplace(keys[i], _keys.size());
            if (added) {
                _keys.push_back(keys[i]);
                _values.emplace_back();
            }
            _values[place->second] = values[i];
        }
    });
}

template <class Value>
Value LevelRecord<Value>::Get(std::string_view level) const {
    const std::size_t index = IndexOf(level);
    return index < _values.size() ? _values[index] : Value{};
}

template <class Value>
void LevelRecord<Value>::Set(std::string_view level, const Value& value) {
    Put(level, value);
    Save();
}

template <class Value>
void LevelRecord<Value>::Save() const {
    Prefs::SetString(_preference, Json{{"keys", _keys}, {"values", _values}}.dump());
}

template <class Value>
std::size_t LevelRecord<Value>::IndexOf(std::string_view level) const {
    return static_cast<std::size_t>(std::ranges::find(_keys, level) - _keys.begin());
}

template <class Value>
void LevelRecord<Value>::Put(std::string_view level, const Value& value) {
    const std::size_t index = IndexOf(level);
    if (index == _keys.size()) {
        _keys.emplace_back(level);
        _values.emplace_back();
    }
    _values[index] = value;
}

template class LevelRecord<int>;
template class LevelRecord<BonusBreakdown>;

}  // namespace glimmora::Ferrow
