/*
 * Turns notification calls into outbox records, so nothing is shown on a device. RequestPermission
 * stores the responder's answer in _permitted, and Send reads it. A client that has never been
 * granted permission therefore hands out numbers but records no schedule.
 */
#include "clients/local/local_notifications.h"

#include <nlohmann/json.hpp>

#include "engine/base/json_record.h"

namespace glimmora {

LocalNotifications::LocalNotifications(const JsonRecord& section, Outbox outbox)
    : _responder("notifications", section), _outbox(std::move(outbox)) {
    // Without "opened_by" the optional stays empty, which OpenedBy returns as "no notification
    // opened the app".
    if (section.Has("opened_by")) _openedBy = section.Get<int>("opened_by");
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    _outbox.Append("channel", {{"id", channel.id},
                               {"title", channel.name},
                               {"description", channel.description},
                               {"importance", static_cast<int>(channel.importance)}});
}

Task<bool> LocalNotifications::RequestPermission() {
    _permitted = co_await _responder.Outcome();
    co_return _permitted;
}

int LocalNotifications::Send(const Notification& notification, const std::string& channelId) {
    // The number is used up before the permission check, so a dropped notification still gets its
    // own: the first Send returns 1 and the second 2, permitted or not.
    const int id = ++_lastId;
    if (!_permitted) return id;
    _outbox.Append("schedule",
                   {{"id", id},
                    {"channel", channelId},
                    {"title", notification.title},
                    {"text", notification.text},
                    {"small_icon", notification.smallIcon},
                    {"large_icon", notification.largeIcon},
                    {"fire_time", Clock::ToUtc(notification.fireTime).time_since_epoch().count()}});
    return id;
}

void LocalNotifications::Cancel(int id) {
    // Written whatever the permission, and without checking that Send ever returned this number.
    _outbox.Append("cancel", {{"id", id}});
}

void LocalNotifications::CancelAll() {
    _outbox.Append("cancel_all", Json::object());
}

}  // namespace glimmora
