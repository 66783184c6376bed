#pragma once

#include "clients/ads/consent_client.h"

/// The consent client's steps, put together. Callbacks come on whichever thread the client answers on.
namespace glimmora::AdmobConsentController {

bool CanRequestAds();
/// Updates the consent information, and then shows the form if it is required.
void GatherConsent(ConsentCallback onComplete);
void ShowPrivacyOptionsForm(ConsentCallback onComplete);
void ResetConsentInformation();

}  // namespace glimmora::AdmobConsentController
