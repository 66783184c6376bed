#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/enum_names.h"

namespace glimmora {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
constexpr auto EnumNames(ConsentStatus) {
    return std::array{"Unknown", "NotRequired", "Required", "Obtained"};
}

/// Hears the error's message, or nothing when all went well.
using ConsentCallback = std::function<void(const std::optional<std::string>& error)>;

/// Asks the player for consent to ads where that is required. Answers may come on any thread, and their
/// handlers may read the state and call for a form from there.
class IConsentClient {
public:
    virtual ~IConsentClient() = default;

    virtual bool CanRequestAds() const = 0;
    virtual ConsentStatus Status() const = 0;

    virtual void UpdateConsentInformation(bool underAgeOfConsent, ConsentCallback onUpdated) = 0;
    /// Both answer when the player has dismissed the form.
    virtual void ShowFormIfRequired(ConsentCallback onDismissed) = 0;
    virtual void ShowPrivacyOptionsForm(ConsentCallback onDismissed) = 0;
    virtual void Reset() = 0;
};

}  // namespace glimmora
