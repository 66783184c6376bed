/*
 * Turns the MAX client's initialization callback into the task that Start returns. The setters do
 * not ask CanDo, so they reach the client whether or not it has started.
 */
#include "sdk/services/applovin_service.h"

#include "clients/clients.h"

namespace glimmora {

Task<bool> AppLovinService::Start(Cancellation cancellation) {
    const Completion<bool> answer;
    // Comes before Initialize, so that the start itself is logged in detail; SetVerboseLogging can
    // turn it off later.
    Clients::Max().SetVerboseLogging(true);
    _log.Info("Asking the MAX client to initialize...");
    Clients::Max().Initialize([answer, log = _log](bool success) {
        log.Info("SDK initialized with status: {}", Strings::BoolText(success));
        answer.Succeed(success);
    });
    return Await(answer, cancellation);
}

void AppLovinService::SetUserId(const std::string& userId) const {
    _log.Info("Setting user ID: {}", userId);
    Clients::Max().SetUserId(userId);
}

void AppLovinService::SetExtraParameter(const std::string& key, const std::string& value) const {
    _log.Info("Setting extra parameter: {} = {}", key, value);
    Clients::Max().SetExtraParameter(key, value);
}

void AppLovinService::SetVerboseLogging(bool enabled) const {
    Clients::Max().SetVerboseLogging(enabled);
    _log.Info("Verbose logging: {}", Strings::BoolText(enabled));
}

}  // namespace glimmora
