/*
 * Converts between the text of a remote parameter and typed records. CleanJsonString strips raw
 * text down to what may be JSON, the FromJson methods parse an object and copy its members out,
 * and the ToJson methods write the same member names back, so a written record can be read again.
 * Level events have a second, comma-separated form, which FromOldFormat reads into the same
 * container; ToJson writes JSON only.
 */
#include "sdk/remote/remote_records.h"

#include <nlohmann/json.hpp>

#include "engine/base/json_record.h"
#include "engine/base/strings.h"

namespace glimmora {
namespace {

constexpr const char* kLevelEvents = "LevelEvents";
constexpr const char* kLevelID = "LevelID";
constexpr const char* kRetentionMinDay = "RetentionMinDay";
constexpr const char* kEventToken = "EventToken";

}  // namespace

// For example, {"a":1},, becomes {"a":1}, while 5,abc becomes empty. Only the first and last
// characters are tested, so the result can still fail to parse.
std::string CleanJsonString(std::string_view text) {
    text = Strings::Trim(text);
    while (text.ends_with(',')) text.remove_suffix(1);
    const bool isObject = text.starts_with('{') && text.ends_with('}');
    const bool isArray = text.starts_with('[') && text.ends_with(']');
    return isObject || isArray ? std::string(text) : std::string();
}

NorvikAdjustLevelEventContainer NorvikAdjustLevelEventContainer::FromJson(std::string_view text) {
    NorvikAdjustLevelEventContainer container;
    for (const JsonRecord& event : JsonRecord::Parse(text).List(kLevelEvents)) {
        container.levelEvents.push_back({event.Get<int>(kLevelID), event.Get<std::string>(kEventToken)});
    }
    return container;
}

NorvikAdjustLevelEventContainer NorvikAdjustLevelEventContainer::FromOldFormat(
    std::string_view text, void (*onBadLevel)(std::string_view)) {
    NorvikAdjustLevelEventContainer container;
    const auto pieces = Strings::Split(text, ',');
    // Walks the pieces by token position: "5,abc,10,def" gives i = 1 and 3, hence the events 5/abc
    // and 10/def. A level left over without a token is never reached, and a text without a comma
    // gives no events.
    for (std::size_t i = 1; i < pieces.size(); i += 2) {
        if (const auto level = Strings::ParseInt(pieces[i - 1])) {
            container.levelEvents.push_back({*level, std::string(pieces[i])});
        } else if (onBadLevel) {
            onBadLevel(pieces[i - 1]);
        }
    }
    return container;
}

std::string NorvikAdjustLevelEventContainer::ToJson() const {
    // Starts as an array and not as null, so a container without events is written as an empty
    // list.
    Json events = Json::array();
    for (const auto& event : levelEvents) {
        events.push_back({{kLevelID, event.levelID}, {kEventToken, event.eventToken}});
    }
    return Json{{kLevelEvents, events}}.dump();
}

NorvikAdjustLevelEventRetentionBasedContainer NorvikAdjustLevelEventRetentionBasedContainer::FromJson(
    std::string_view text) {
    NorvikAdjustLevelEventRetentionBasedContainer container;
    for (const JsonRecord& event : JsonRecord::Parse(text).List(kLevelEvents)) {
        container.levelEvents.push_back({event.Get<int>(kLevelID), event.Get<int>(kRetentionMinDay),
                                         event.Get<std::string>(kEventToken)});
    }
    return container;
}

std::string NorvikAdjustLevelEventRetentionBasedContainer::ToJson() const {
    Json events = Json::array();
    for (const auto& event : levelEvents) {
        events.push_back({{kLevelID, event.levelID},
                          {kRetentionMinDay, event.retentionMinDay},
                          {kEventToken, event.eventToken}});
    }
    return Json{{kLevelEvents, events}}.dump();
}

BannerRefreshViewData BannerRefreshViewData::FromJson(std::string_view text) {
    const auto record = JsonRecord::Parse(text);
    BannerRefreshViewData data;
    // Reads into a record that already holds its defaults: a text with only AdsBufferSize 5 gives
    // 5, 30 and no rates by source.
    record.Read("AdsBufferSize", data.adsBufferSize);
    record.Read("DefaultRefreshRateInSeconds", data.defaultRefreshRateInSeconds);
    for (const JsonRecord& row : record.List("adSourceRefreshRatesInSeconds")) {
        data.adSourceRefreshRatesInSeconds.push_back(
            {row.Get<std::string>("adSourceId"), row.Get<int>("refreshRate")});
    }
    return data;
}

std::string BannerRefreshViewData::ToJson() const {
    Json rates = Json::array();
    for (const auto& row : adSourceRefreshRatesInSeconds) {
        rates.push_back({{"adSourceId", row.adSourceId}, {"refreshRate", row.refreshRate}});
    }
    const Json record{{"AdsBufferSize", adsBufferSize},
                      {"DefaultRefreshRateInSeconds", defaultRefreshRateInSeconds},
                      {"adSourceRefreshRatesInSeconds", rates}};
    return record.dump();
}

// Filled by position, so the order here must stay that of the struct's members; the two int
// members would change places without a compile error.
AirplaneModeSettings AirplaneModeSettings::FromJson(std::string_view text) {
    const auto record = JsonRecord::Parse(text);
    return {record.Get<bool>("IsAirplaneModeEnabled"), record.Get<int>("CheckIntervalSeconds"),
            record.Get<int>("DisconnectConfirmationSeconds")};
}

}  // namespace glimmora
