#pragma once

#include <atomic>

#include "clients/ads/consent_client.h"
#include "clients/local/responder.h"

namespace glimmora {

/// Asks for consent with a dialog when the section says "required", and remembers the answer, a refusal
/// too, so that nobody is asked twice. The configured failure strikes the update.
class LocalConsent : public IConsentClient {
public:
    explicit LocalConsent(const JsonRecord& section);

    bool CanRequestAds() const override;
    ConsentStatus Status() const override;
    void UpdateConsentInformation(bool underAgeOfConsent, ConsentCallback onUpdated) override;
    void ShowFormIfRequired(ConsentCallback onDismissed) override;
    void ShowPrivacyOptionsForm(ConsentCallback onDismissed) override;
    void Reset() override;

private:
    /// The numbers are stored.
    enum class Choice { None = 0, Refused = 1, Agreed = 2 };

    Choice CurrentChoice() const;
    void Remember(Choice choice);

    Responder _responder;
    bool _required;
    std::atomic<bool> _updated = false;
    /// The preference as the main thread last saw it, for the other threads.
    mutable std::atomic<Choice> _choice = Choice::None;
};

}  // namespace glimmora
