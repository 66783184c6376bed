#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "sdk/notifications/local_notification_data.h"

namespace glimmora {

/// One platform's way to schedule notifications, which it knows by the game's identifiers.
class PlatformNotificationCenter {
public:
    virtual ~PlatformNotificationCenter() = default;

    /// The analytics event for an app that was opened from a notification.
    std::string comebackFromNotifKey;

    virtual void CheckIfOpenedWithNotif() = 0;
    /// Calls `completion` whatever the player answers.
    virtual void RequestAuthorization(std::function<void()> completion) = 0;
    virtual void ScheduleNotification(const std::string& title, const std::string& message, LocalTime time,
                                      const std::string& identifier, const LocalNotificationData& data) = 0;
    virtual void CancelScheduledNotification(std::string_view identifier) = 0;
    virtual void CancelAllNotifications() = 0;
};

/// Keeps the device's number of each notification in the preferences, so that the next run can tell which one
/// opened it.
class PlatformNotificationCenterAndroid : public PlatformNotificationCenter {
public:
    /// `host` runs the wait for the player's permission.
    PlatformNotificationCenterAndroid(Ref<Component> host, std::string comebackKey);

    void CheckIfOpenedWithNotif() override;
    void RequestAuthorization(std::function<void()> completion) override;
    void ScheduleNotification(const std::string& title, const std::string& message, LocalTime time,
                              const std::string& identifier, const LocalNotificationData& data) override;
    void CancelScheduledNotification(std::string_view identifier) override;
    void CancelAllNotifications() override;

private:
    struct SerializedNotification {
        std::string identifier;
        int id = 0;
    };

    Ref<Component> _host;
    std::vector<SerializedNotification> _scheduledNotifications;
};

}  // namespace glimmora
