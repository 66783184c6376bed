/*
 * Schedules and cancels Android notifications through the client, and links the device's numbers
 * to the game's identifiers. The link is kept twice: in memory, to cancel by identifier during
 * this run, and as JSON in the preferences, so that the next run can name the notification that
 * opened it. `CheckIfOpenedWithNotif` therefore has to run before the first
 * `ScheduleNotification`, which replaces the stored list. `RequestAuthorization` registers the
 * channel that notifications are sent to, so it comes before scheduling as well.
 */
#include "sdk/notifications/platform_notification_center.h"

#include <nlohmann/json.hpp>

#include "clients/analytics_client.h"
#include "clients/clients.h"
#include "clients/notification_client.h"
#include "engine/base/json_record.h"
#include "engine/base/log.h"
#include "engine/base/parse_json.h"
#include "engine/platform/host.h"
#include "engine/platform/prefs.h"

namespace glimmora {
namespace {

constexpr const char* kIdentifierMember = "Identifier";
constexpr const char* kIdMember = "Id";

// Registering and sending both use this id, and they must agree for a notification to reach the
// registered channel.
std::string ChannelId() {
    return Host::ProductName() + "_notif_channel";
}

std::string IdentifiersKey() {
    return Host::ProductName() + "_notif_identifiers";
}

// A missing preference reads as an empty list. Text that cannot be read gives a warning and no
// identifier, so damaged data costs one analytics event and does not stop the start.
std::optional<std::string> FindStoredIdentifier(int id) {
    try {
        for (const Json& entry : ParseJson(Prefs::GetString(IdentifiersKey(), "[]"))) {
            const JsonRecord record(entry);
            if (record.Get<int>(kIdMember) == id) return record.Get<std::string>(kIdentifierMember);
        }
    } catch (const std::exception& error) {
        Log::Warning("The stored notifications cannot be read: {}", Log::EscapeMessage(error.what()));
    }
    return std::nullopt;
}

// `completion` is taken by value so that the coroutine owns it across the frames it waits. The
// request's result is not read, which is how a refusal also leads to `completion`.
Routine AskPermission(std::function<void()> completion) {
    const Task<bool> request = Clients::Notifications().RequestPermission();
    while (!request.IsDone()) co_await NextFrame();
    completion();
}

}  // namespace

PlatformNotificationCenterAndroid::PlatformNotificationCenterAndroid(Ref<Component> host,
                                                                     std::string comebackKey)
    : _host(std::move(host)) {
    comebackFromNotifKey = std::move(comebackKey);
}

void PlatformNotificationCenterAndroid::CheckIfOpenedWithNotif() {
    const std::optional<int> opener = Clients::Notifications().OpenedBy();
    Log::Info("Last Notif Intent => {}", opener ? std::to_string(*opener) : "");
    // An event needs both an opening notification and a stored identifier for its number; an
    // unknown number is skipped.
    if (const auto identifier = opener ? FindStoredIdentifier(*opener) : std::nullopt) {
        Clients::Analytics().LogEvent(comebackFromNotifKey, {{"notif identifier", *identifier}});
    }
}

void PlatformNotificationCenterAndroid::RequestAuthorization(std::function<void()> completion) {
    // The channel is registered before the wait begins, so it has been set up by the time
    // `completion` sends to it.
    Clients::Notifications().RegisterChannel({ChannelId(), Host::ProductName() + "_notifications",
                                              "Notifications", NotificationChannel::Importance::High});
    _host->StartRoutine(AskPermission(std::move(completion)));
}

void PlatformNotificationCenterAndroid::ScheduleNotification(const std::string& title,
                                                             const std::string& message, LocalTime time,
                                                             const std::string& identifier,
                                                             const LocalNotificationData& data) {
    const Notification notification{title, message, data.androidIconSmall, data.androidIconLarge, time};
    // `Send` returns the device's number, the only handle for cancelling the notification later
    // and for recognizing it in the next run.
    _scheduledNotifications.push_back({identifier, Clients::Notifications().Send(notification, ChannelId())});

    // The whole list is written again each time, from this object's notifications only. After a
    // second call it holds two entries, and those of an earlier run went with the first call.
    Json stored = Json::array();
    for (const SerializedNotification& scheduled : _scheduledNotifications) {
        stored.push_back({{kIdentifierMember, scheduled.identifier}, {kIdMember, scheduled.id}});
    }
    Prefs::SetString(IdentifiersKey(), stored.dump());
}

// Knows only what this object has scheduled; any other identifier is ignored.
void PlatformNotificationCenterAndroid::CancelScheduledNotification(std::string_view identifier) {
    const auto found =
        std::ranges::find(_scheduledNotifications, identifier, &SerializedNotification::identifier);
    if (found == _scheduledNotifications.end()) return;
    // The cancellation comes first because erasing the entry invalidates `found`.
    Clients::Notifications().Cancel(found->id);
    _scheduledNotifications.erase(found);
}

void PlatformNotificationCenterAndroid::CancelAllNotifications() {
    // Goes straight to the client, because `_scheduledNotifications` does not know the
    // notifications of earlier runs.
    Clients::Notifications().CancelAll();
}

}  // namespace glimmora
