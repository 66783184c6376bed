/*
 * Without an app ID Start ends with false and the client is left alone; otherwise it initializes
 * the client and then sets its options, with one setting deciding both test mode and logging.
 */
#include "sdk/services/amazon_service.h"

#include "clients/clients.h"

namespace glimmora {

Task<bool> AmazonService::Start(Cancellation /*cancellation*/) {
    if (_sdkData.AmazonAppID().empty()) {
        _log.Warning("Android App ID is empty, skipping initialization");
        return CompletedTask(false);
    }
    IAmazonClient& client = Clients::Amazon();
    client.Initialize(_sdkData.AmazonAppID());

    const bool testing = _sdkSettings.AMAZON_TEST_MODE_ENABLED;
    if (testing) _log.Info("Enabling test mode and logging");
    client.SetTestMode(testing);
    client.SetLogging(testing);
    client.SetUseGeolocation(true);
    return CompletedTask(true);
}

}  // namespace glimmora
