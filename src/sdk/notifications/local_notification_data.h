#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/base/clock.h"

namespace glimmora {

/// A notification that the game schedules by its id.
struct LocalNotificationObject {
    /// The default texts, with a warning: they are not localized.
    std::string GetNotifTittle() const;
    std::string GetNotifBody() const;

    std::string notificationTitleDefault = "Default notification title";
    std::string notificationMessageDefault =
        "Default notification to prevent empty message if localizations are not set";
    std::string notificationID = "notif_welcome_back_24h";
    std::string localizationTittleKey = "local_tittle_key";
    std::string localizationBodyKey = "localization_body_key";
};

/// A reminder that is scheduled afresh at every start.
struct PlannifiedLocalNotificationObject : LocalNotificationObject {
    /// The delay after now, or after today's `specificTime`, which may lie in the past.
    LocalTime FireTime() const;

    std::chrono::seconds timerDelayForNotification{};
    bool relativeToSpecificTime = false;
    /// Since midnight.
    std::chrono::seconds specificTime{};
};

/// The designers' notifications.
struct LocalNotificationData {
    /// From the resource "LocalNotificationData.json".
    static LocalNotificationData Load();

    std::string analyticsComebackFromNotifKey = "comeback_from_notif";
    std::vector<PlannifiedLocalNotificationObject> automaticLocalNotificationObjects;
    std::vector<LocalNotificationObject> customLocalNotificationObjects;
    std::string androidIconSmall;
    std::string androidIconLarge;
};

}  // namespace glimmora
