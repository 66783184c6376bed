/*
 * Derives the consent status from the stored choice, the section's flag and whether an update has
 * succeeded. Without a stored choice the status is Unknown until an update succeeds, so
 * ShowFormIfRequired shows nothing before that. The form is opened from the main thread, and its
 * answer is stored before the caller hears of the dismissal on the clients' thread.
 */
#include "clients/local/ads/local_consent.h"

#include "clients/local/client_thread.h"
#include "clients/local/local_screens.h"
#include "engine/platform/prefs.h"

namespace glimmora {
namespace {

constexpr std::string_view kChoiceKey = "local.consent";

void AnswerDismissed(ConsentCallback onDismissed) {
    ClientThread::RunAfter(0, [onDismissed = std::move(onDismissed)] { onDismissed(std::nullopt); });
}

}  // namespace

LocalConsent::LocalConsent(const JsonRecord& section)
    : _responder("consent", section), _required(section.Get<bool>("required")) {}

LocalConsent::Choice LocalConsent::CurrentChoice() const {
    // Only the main thread reads the preference. Other threads get the copy, which is as fresh as
    // the last main-thread read or Remember.
    if (MainThread::IsCurrent()) _choice = static_cast<Choice>(Prefs::GetInt(kChoiceKey));
    return _choice;
}

void LocalConsent::Remember(Choice choice) {
    _choice = choice;
    Prefs::SetInt(kChoiceKey, static_cast<int>(choice));
}

bool LocalConsent::CanRequestAds() const {
    return CurrentChoice() == Choice::Agreed || Status() == ConsentStatus::NotRequired;
}

ConsentStatus LocalConsent::Status() const {
    // A refusal counts as Obtained too: the form is no longer required, yet CanRequestAds stays
    // false.
    if (CurrentChoice() != Choice::None) return ConsentStatus::Obtained;
    if (!_updated) return ConsentStatus::Unknown;
    return _required ? ConsentStatus::Required : ConsentStatus::NotRequired;
}

void LocalConsent::UpdateConsentInformation(bool /*underAgeOfConsent*/, ConsentCallback onUpdated) {
    // On the main thread this refreshes the copy, which the callback may need when it asks for the
    // status on the clients' thread.
    _choice = CurrentChoice();
    _responder.OnClientThread([this, onUpdated = std::move(onUpdated)](bool success) {
        if (!success) return onUpdated(_responder.FailureMessage());
        // Set before the callback, which may ask for the status at once. A failed update leaves an
        // earlier success in place.
        _updated = true;
        onUpdated(std::nullopt);
    });
}

void LocalConsent::ShowFormIfRequired(ConsentCallback onDismissed) {
    if (Status() == ConsentStatus::Required) {
        ShowPrivacyOptionsForm(std::move(onDismissed));
    } else {
        AnswerDismissed(std::move(onDismissed));
    }
}

void LocalConsent::ShowPrivacyOptionsForm(ConsentCallback onDismissed) {
    MainThread::Post([this, onDismissed = std::move(onDismissed)] {
        const auto onAnswer = [this, onDismissed](bool consents) {
            Remember(consents ? Choice::Agreed : Choice::Refused);
            AnswerDismissed(onDismissed);
        };
        // With no form installed, the answer counts as consent.
        LocalScreens::showConsentForm ? LocalScreens::showConsentForm(onAnswer) : onAnswer(true);
    });
}

void LocalConsent::Reset() {
    _updated = false;
    Remember(Choice::None);
}

}  // namespace glimmora
