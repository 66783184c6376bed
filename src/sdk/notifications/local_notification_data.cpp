/*
 * Turns the designers' JSON resource into notification records and works out when a reminder is
 * due. `Load` fills two lists that share the same text members, but only the automatic entries
 * carry a delay and a time of day. Custom entries have no time of their own, since the caller
 * gives it when scheduling. Fire times are not stored: `FireTime` computes them from the clock at
 * each call.
 */
#include "sdk/notifications/local_notification_data.h"

#include <nlohmann/json.hpp>

#include "engine/base/json_record.h"
#include "engine/base/log.h"
#include "engine/platform/resources.h"

namespace glimmora {
namespace {

std::string GetLocalizedNotifByKey(std::string_view /*key*/, const std::string& defaultText) {
    Log::Warning("GetLocalizedNotifByKey() is not implemented yet, returning default value");
    return defaultText;
}

void ReadTexts(const JsonRecord& record, LocalNotificationObject& notification) {
    record.Read("NotificationTitleDefault", notification.notificationTitleDefault);
    record.Read("NotificationMessageDefault", notification.notificationMessageDefault);
    record.Read("NotificationID", notification.notificationID);
    record.Read("LocalizationTittleKey", notification.localizationTittleKey);
    record.Read("LocalizationBodyKey", notification.localizationBodyKey);
}

// The three members are added up as seconds: 1 hour, 30 minutes and 15 seconds give 3600 + 1800 +
// 15 = 5415. The sum needs no normalized parts, so 90 minutes equals 1 hour and 30 minutes.
std::chrono::seconds ReadSpan(const JsonRecord& record) {
    return std::chrono::hours(record.Get<int>("Hours")) + std::chrono::minutes(record.Get<int>("Minutes")) +
           std::chrono::seconds(record.Get<int>("Seconds"));
}

}  // namespace

std::string LocalNotificationObject::GetNotifTittle() const {
    return GetLocalizedNotifByKey(localizationTittleKey, notificationTitleDefault);
}

std::string LocalNotificationObject::GetNotifBody() const {
    return GetLocalizedNotifByKey(localizationBodyKey, notificationMessageDefault);
}

LocalTime PlannifiedLocalNotificationObject::FireTime() const {
    const LocalTime now = Clock::LocalNow();
    // Rounding down to whole days gives today's midnight, the base for `specificTime`. At 15:00,
    // with a specific time of 18:00 and a delay of 24 hours, the result is tomorrow at 18:00.
    // Without the flag, a delay of 2 hours gives 17:00 today.
    const LocalTime today = std::chrono::floor<std::chrono::days>(now);
    return (relativeToSpecificTime ? today + specificTime : now) + timerDelayForNotification;
}

LocalNotificationData LocalNotificationData::Load() {
    const Json asset = Resources::ReadJson("LocalNotificationData.json");
    const JsonRecord record(asset);

    LocalNotificationData data;
    record.Read("AnalyticsComebackFromNotifKey", data.analyticsComebackFromNotifKey);
    record.Read("AndroidIconSmallIdentifier", data.androidIconSmall);
    record.Read("AndroidIconLargeIdentifier", data.androidIconLarge);
    for (const JsonRecord& entry : record.List("LocalNotificationObjects")) {
        // The record is added first and filled in place. The reference stays valid because the
        // list does not grow again before the next entry.
        auto& reminder = data.automaticLocalNotificationObjects.emplace_back();
        ReadTexts(entry, reminder);
        reminder.timerDelayForNotification = ReadSpan(entry.Child("TimerDelayForNotification"));
        entry.Read("RelativeToSpecificTime", reminder.relativeToSpecificTime);
        reminder.specificTime = ReadSpan(entry.Child("SpecificTime"));
    }
    for (const JsonRecord& entry : record.List("CustomLocalNotificationObjects")) {
        ReadTexts(entry, data.customLocalNotificationObjects.emplace_back());
    }
    return data;
}

}  // namespace glimmora
