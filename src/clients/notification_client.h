#pragma once

#include <optional>
#include <string>

#include "engine/async/task.h"
#include "engine/base/clock.h"

namespace glimmora {

struct NotificationChannel {
    enum class Importance { Low = 2, Default = 3, High = 4 };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    LocalTime fireTime;
};

/// The device's local notifications. Main thread only.
class INotificationClient {
public:
    virtual ~INotificationClient() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Ends with the player's answer. Without permission, what is sent is dropped.
    virtual Task<bool> RequestPermission() = 0;

    /// Returns the number by which the device knows it.
    virtual int Send(const Notification& notification, const std::string& channelId) = 0;
    virtual void Cancel(int id) = 0;
    /// Those that wait and those that are shown.
    virtual void CancelAll() = 0;

    /// The number of the notification that opened the app, if one did.
    virtual std::optional<int> OpenedBy() const = 0;
};

}  // namespace glimmora
