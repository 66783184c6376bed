#pragma once

#include <optional>

#include "engine/async/task.h"
#include "sdk/ads/norvik_ad_provider.h"

namespace glimmora {

/// The ads of AdMob. A format gets the dynamic-floor loader whenever its floor switch is on.
class NorvikAdProviderAdmob final : public NorvikAdProvider {
public:
    explicit NorvikAdProviderAdmob(const AdEnvironment& environment);

    /// For an app that gathers consent here and not through the AdMob service.
    void InitializeAdmobConsent();
    /// None before that call. Ends with true once ads may be requested or gathering has failed, and never
    /// after a refusal.
    const std::optional<Task<bool>>& TaskCompletion() const { return _taskCompletion; }

private:
    /// Nothing to pass on: the adapters read the answer from the consent client.
    void ProcessAllAdapterConsent() {}

    std::unique_ptr<NorvikInterstitialAd> CreateInterstitial(const std::string& adUnit) override;
    std::unique_ptr<NorvikBannerAd> CreateBanner(const std::string& adUnit) override;
    std::unique_ptr<NorvikRewardedAd> CreateRewarded(const std::string& adUnit) override;

    std::optional<Task<bool>> _taskCompletion;
};

}  // namespace glimmora
