/*
 * Decides when reminders are planned and leaves the platform's work to a notification center. The
 * center is created by `Initialize`, which runs only once the feature is unlocked, so a null
 * center doubles as the locked state. The static operations reach the live manager through
 * `Instance`. Automatic and custom notifications take the same path: `AfterAuthorization` waits
 * for the player's answer, then `Schedule` hands over the texts and the time.
 */
#include "sdk/notifications/norvik_mobile_notification_manager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/platform/locale.h"
#include "engine/platform/prefs.h"

namespace glimmora {
namespace {

NorvikMobileNotificationManager* FindManager() {
    NorvikMobileNotificationManager* manager = NorvikMobileNotificationManager::Instance.Get();
    if (!manager) Log::Warning("No NorvikMobileNotificationManager has been created");
    return manager;
}

}  // namespace

NorvikMobileNotificationManager::NorvikMobileNotificationManager(Component& host) : _host(host) {
    Instance = this;
    if (Prefs::GetInt(LocalNotificationUnlockedKey) == 1) Initialize();
}

// The preference is written before the manager is looked up, so an unlock without a manager still
// counts for the next one created. On a manager that is already unlocked, `Initialize` runs again,
// which cancels everything and plans the automatic reminders afresh.
void NorvikMobileNotificationManager::UnlockNotification() {
    Prefs::SetInt(LocalNotificationUnlockedKey, 1);
    if (auto* manager = FindManager()) manager->Initialize();
}

void NorvikMobileNotificationManager::PlanifyCustomNotif(const std::string& identifier, LocalTime time) {
    auto* manager = FindManager();
    if (!manager) return;
    if (!manager->_platformNotificationCenter)
        return Log::Info("<Color=yellow>Local Notification not unlocked</color>");

    const auto& custom = manager->_localNotificationData.customLocalNotificationObjects;
    // Only the custom list is searched, so the id of an automatic reminder is reported as not
    // found. If two entries share an id, the first one is taken.
    const auto found = std::ranges::find(custom, identifier, &LocalNotificationObject::notificationID);
    if (found == custom.end())
        return Log::Info("<Color=red>Notification not found for id => {}</color>", identifier);

    // The notification is copied because the answer can come frames later, when another
    // `Initialize` may have replaced the list that `found` points into. The raw `manager` pointer
    // is covered by the check in `AfterAuthorization`.
    manager->AfterAuthorization([manager, notification = *found, time] {
        manager->Schedule(notification, time);
        Log::Info("Custom Local Notification {} scheduled for => <color=cyan> {} </color>",
                  notification.notificationID, Locale::FormatDateTime(time));
    });
}

void NorvikMobileNotificationManager::CancelNotifByID(std::string_view identifier) {
    const auto* manager = FindManager();
    if (!manager || !manager->_platformNotificationCenter) return;
    manager->_platformNotificationCenter->CancelScheduledNotification(identifier);
    Log::Info("<color=magenta>Gift Opening Canceled ==></color> {}", identifier);
}

void NorvikMobileNotificationManager::Initialize() {
    // The data must be loaded first, since the center takes its analytics key from it.
    _localNotificationData = LocalNotificationData::Load();
    _platformNotificationCenter = std::make_unique<PlatformNotificationCenterAndroid>(
        _host, _localNotificationData.analyticsComebackFromNotifKey);
    Log::Info("PlatformNotificationCenterAndroid => Done");
    // This must come before any scheduling: the first notification scheduled overwrites the stored
    // identifiers that the check reads.
    _platformNotificationCenter->CheckIfOpenedWithNotif();
    Log::Info("CheckIfOpenedWithNotif => Done");
    // Reminders planned by earlier runs are removed first, or they would fire in addition to the
    // new ones.
    _platformNotificationCenter->CancelAllNotifications();
    Log::Info("CancelAllNotifications => Done");

    AfterAuthorization([this] {
        for (const auto& reminder : _localNotificationData.automaticLocalNotificationObjects) {
            // The time is computed after the player has answered, so a delay counts from the
            // answer and not from the creation of the manager.
            const LocalTime time = reminder.FireTime();
            Schedule(reminder, time);
            Log::Info("Local Notification scheduled for => <color=cyan>{}</color>",
                      Locale::FormatDateTime(time));
        }
    });
}

// Needs a center, so callers make sure that one exists. The actions capture a plain pointer to the
// manager, which is why `owner` is asked before they run.
void NorvikMobileNotificationManager::AfterAuthorization(std::function<void()> action) {
    _platformNotificationCenter->RequestAuthorization([owner = Owner(*this), action = std::move(action)] {
        if (owner.IsAlive()) action();
    });
}

void NorvikMobileNotificationManager::Schedule(const LocalNotificationObject& notification, LocalTime time) {
    _platformNotificationCenter->ScheduleNotification(notification.GetNotifTittle(),
                                                      notification.GetNotifBody(), time,
                                                      notification.notificationID, _localNotificationData);
}

// Works only if the custom list has an entry with this id; otherwise the request ends in a log
// line.
void TestCustomNotif::ScheduleCustomNotif() {
    NorvikMobileNotificationManager::PlanifyCustomNotif("custom_notif_tournament_start",
                                                        Clock::LocalNow() + std::chrono::minutes(1));
}

}  // namespace glimmora
