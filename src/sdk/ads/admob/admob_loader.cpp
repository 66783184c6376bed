#include "sdk/ads/admob/admob_loader.h"

#include "sdk/ads/admob/norvik_monetization_event_admob.h"
#include "sdk/sdk_log.h"

namespace glimmora {
namespace {

std::string OrUnknown(const std::string& text) {
    return text.empty() ? "unknown" : text;
}

}  // namespace

AdMobRequest CreateAdRequest(const IAdContext& context) {
    return {.extras = {{AdMobExtra::kUserId, context.AnalyticsUserId()}}};
}

void AdMobLoader::ShowAndFollow(IAdMobAd& ad, const std::string& placement) {
    RaiseDisplayed();
    const Owner following = _following.emplace();
    ad.Show(ViaAdMobExecutor(*this, [=, this, adUnit = ad.AdUnitId()](const AdMobEvent& event) {
        if (event.type == AdEventType::RevenuePaid) return OnPaid(event, placement, adUnit);
        if (following.IsAlive()) OnShowEvent(event);
    }));
}

void AdMobLoader::Post(const std::function<void()>& action) const {
    ViaAdMobExecutor(*this, action)();
}

void AdMobLoader::OnShowEvent(const AdMobEvent& event) {
    switch (event.type) {
        case AdEventType::RewardEarned:
            EarnReward();
            return SdkLog::Info("{}User earned reward: {} - {}", _tag, OrUnknown(event.reward.type),
                                event.reward.amount);
        case AdEventType::DisplayFailed: StopFollowing(); return OnDisplayFailed(event.error);
        case AdEventType::Hidden: StopFollowing(); return OnHidden();
        default: return;
    }
}

void AdMobLoader::OnPaid(const AdMobEvent& event, const std::string& placement,
                         const std::string& adUnit) const {
    try {
        LogPayment(event.value.micros, OrUnknown(event.value.currencyCode));
        const AdFormat format = IsRewarded() ? AdFormat::REWARDED : AdFormat::INTERSTITIAL;
        NorvikMonetizationEventAdmob::Report({placement, event.value, event.response, format, adUnit},
                                             _environment.context.AnalyticsUserId());
    } catch (const std::exception& error) {
        SdkLog::Warning("{}Error processing AdPaid event: {}", _tag, error.what());
    }
}

}  // namespace glimmora
