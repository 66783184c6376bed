/*
 * Runs two separate steps, consent and client start, and turns the client's callbacks into tasks
 * through a Completion. InitializeConsentAsync gathers an answer only if ads may not be requested
 * yet; JudgeConsent turns the outcome into the result.
 */
#include "sdk/services/admob_service.h"

#include "clients/clients.h"
#include "sdk/services/admob_consent_controller.h"

namespace glimmora {
namespace {

bool JudgeConsent(const ServiceLog& log, const std::optional<std::string>& error) {
    if (error) {
        log.Warning("Consent gathering failed: {}", *error);
        return true;
    }
    log.Info("Consent updated: {}", NameOf(Clients::Consent().Status()));
    const bool allowed = AdmobConsentController::CanRequestAds();
    if (!allowed) log.Warning("Cannot request ads after consent");
    return allowed;
}

}  // namespace

Task<bool> AdMobService::InitializeConsentAsync(Cancellation cancellation) {
    _log.Info("Initializing consent...");
    // Set before the check below, because CanRequestAds is false until then, even where the client
    // would already allow ads.
    _consentBegun = true;
    const Completion<bool> answer;
    try {
        if (CanRequestAds()) {
            _log.Info("Already has consent");
            return CompletedTask(true);
        }
        _log.Info("Gathering consent...");
        AdmobConsentController::GatherConsent([answer, log = _log](const std::optional<std::string>& error) {
            answer.Succeed(JudgeConsent(log, error));
        });
    } catch (...) {
        // A throw while asking reaches the caller through the task, like a late answer, and not
        // out of this call.
        answer.Fail(std::current_exception());
    }
    return Await(answer, cancellation);
}

bool AdMobService::CanRequestAds() const {
    return _consentBegun && AdmobConsentController::CanRequestAds();
}

Task<bool> AdMobService::Start(Cancellation cancellation) {
    const Completion<bool> answer;
    IAdMobClient& client = Clients::AdMob();
    client.SetRequestConfiguration({.childDirected = false, .maxContentRating = AdContentRating::G});
    client.SetDeliverOnMainThread(false);
    client.Initialize([answer, log = _log](bool hasStatus) {
        // Main-thread delivery is off, so the outer callback can come on another thread; the log
        // line and the result wait for the next frame.
        Clients::AdMob().RunInNextFrame([answer, log, hasStatus] {
            hasStatus ? log.Info("SDK initialized successfully") : log.Error("SDK initialization failed");
            answer.Succeed(hasStatus);
        });
    });
    return Await(answer, cancellation);
}

void AdMobService::SetRequestConfiguration(const AdRequestConfiguration& configuration) const {
    if (CanDo("set request configuration")) Clients::AdMob().SetRequestConfiguration(configuration);
}

}  // namespace glimmora
