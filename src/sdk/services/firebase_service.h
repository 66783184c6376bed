#pragma once

#include <optional>

#include "engine/base/event.h"
#include "engine/base/json.h"
#include "sdk/services/service_base.h"

namespace glimmora {

/// Starts the analytics client, and gives the SDK its one stable user id: the client's instance id, asked
/// for once and then kept in the preferences.
class FirebaseService : public ServiceBase {
public:
    FirebaseService() : ServiceBase("Firebase", Need::Critical) {}

    /// None before the start; "error" or "not_set" after a failure to get it.
    const std::optional<std::string>& FirebaseUserId() const { return _firebaseUserId; }

    void SetUserId(const std::string& userId) const;
    void SetUserProperty(const std::string& propertyName, const std::string& value) const;
    /// Takes `[name, value]`, and sends the value only when it differs from the last one sent this way.
    void SetUserProperty(const Json& jsonArray) const;

    Event<std::exception_ptr> OnInitializationFailed;

private:
    Task<bool> Start(Cancellation cancellation) override;
    void OnStartThrew(const std::exception_ptr& error) override { OnInitializationFailed.Raise(error); }
    Task<std::string> GetFirebaseUserIDAsync();

    std::optional<std::string> _firebaseUserId;
};

}  // namespace glimmora
