#pragma once

#include "clients/local/outbox.h"
#include "clients/local/responder.h"
#include "clients/notification_client.h"

namespace glimmora {

/// Writes what is scheduled and cancelled to an outbox. The configured failure strikes the permission
/// request.
class LocalNotifications : public INotificationClient {
public:
    LocalNotifications(const JsonRecord& section, Outbox outbox);

    void RegisterChannel(const NotificationChannel& channel) override;
    Task<bool> RequestPermission() override;
    int Send(const Notification& notification, const std::string& channelId) override;
    void Cancel(int id) override;
    void CancelAll() override;
    std::optional<int> OpenedBy() const override { return _openedBy; }

private:
    Responder _responder;
    Outbox _outbox;
    std::optional<int> _openedBy;
    bool _permitted = false;
    int _lastId = 0;
};

}  // namespace glimmora
