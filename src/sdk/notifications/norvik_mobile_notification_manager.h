#pragma once

#include <memory>

#include "sdk/notifications/platform_notification_center.h"

namespace glimmora {

/// An add-on for reminders. Once unlocked, which lasts across runs, it replaces all notifications by the
/// automatic ones at every creation, and schedules the custom ones on request. A game that wants it creates
/// one; without that the static operations only warn.
class NorvikMobileNotificationManager : public Tracked {
public:
    static constexpr std::string_view LocalNotificationUnlockedKey = "LOCAL_NOTIFICATION_UNLOCKED";
    static inline Ref<NorvikMobileNotificationManager> Instance;

    /// `host` runs the wait for the player's permission.
    explicit NorvikMobileNotificationManager(Component& host);

    static void UnlockNotification();
    static void PlanifyCustomNotif(const std::string& identifier, LocalTime time);
    static void CancelNotifByID(std::string_view identifier);

private:
    void Initialize();
    /// Does nothing if the manager is gone by the time the player answers.
    void AfterAuthorization(std::function<void()> action);
    void Schedule(const LocalNotificationObject& notification, LocalTime time);

    Ref<Component> _host;
    LocalNotificationData _localNotificationData;
    /// Null while locked.
    std::unique_ptr<PlatformNotificationCenter> _platformNotificationCenter;
};

/// For the buttons of a test scene.
class TestCustomNotif : public Component {
public:
    void ScheduleCustomNotif();
    void UnlockNotif() { NorvikMobileNotificationManager::UnlockNotification(); }
};

}  // namespace glimmora
