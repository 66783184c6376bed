/*
 * Passes each request on to the consent client, and joins the update, the check and the form into
 * one call with one callback. GatherConsent shows no form if the update fails or ads may already
 * be requested.
 */
#include "sdk/services/admob_consent_controller.h"

#include "clients/clients.h"
#include "engine/base/log.h"

namespace glimmora::AdmobConsentController {

bool CanRequestAds() {
    return Clients::Consent().CanRequestAds();
}

// The callback is invoked without a test, so it must not be empty.
void GatherConsent(ConsentCallback onComplete) {
    Log::Info("Gathering consent.");
    auto onUpdated = [onComplete = std::move(onComplete)](const std::optional<std::string>& error) {
        if (error) {
            onComplete(error);
        } else if (CanRequestAds()) {
            Log::Info("Consent already obtained or not required. Can request ads.");
            onComplete(std::nullopt);
        } else {
            Clients::Consent().ShowFormIfRequired(onComplete);
        }
    };
    Clients::Consent().UpdateConsentInformation(/*underAgeOfConsent=*/false, std::move(onUpdated));
}

// An empty callback is accepted here: the client gets a wrapper that tests it.
void ShowPrivacyOptionsForm(ConsentCallback onComplete) {
    Log::Info("Showing privacy options form.");
    Clients::Consent().ShowPrivacyOptionsForm(
        [onComplete = std::move(onComplete)](const std::optional<std::string>& error) {
            if (onComplete) onComplete(error);
        });
}

void ResetConsentInformation() {
    Clients::Consent().Reset();
}

}  // namespace glimmora::AdmobConsentController
