/*
 * Shows an AdMob ad and passes its events to the concrete loader. Each event goes from the ad's
 * callback through `ViaAdMobExecutor` before it is handled. Payments and rewards are handled
 * whenever they come, while the events that end a show count only as long as that show is
 * followed.
 */
#include "sdk/ads/admob/admob_loader.h"

#include <atomic>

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

// Gives a substitute text instead of throwing, so a log line can't interrupt a load or a show.
std::string SafeGetAdUnitId(const IAdMobAd& ad) {
    try {
        return ad.AdUnitId();
    } catch (const std::exception&) {
        return "unknown (native object released)";
    }
}

void AdMobLoader::ShowAndFollow(IAdMobAd& ad, const std::string& placement) {
    RaiseDisplayed();
    // Each show gets its own owner, and the callback keeps a copy. Late events of an earlier show
    // can thus be told from those of the current one.
    const Owner following = _following.emplace();
    // Read before the show, because a payment may be reported when the ad can no longer be asked.
    const std::string adUnit = SafeGetAdUnitId(ad);
    // Set on the client's thread, so that a reward told just after the close still counts.
    const auto earned = std::make_shared<std::atomic<bool>>(false);

    const auto handOver = ViaAdMobExecutor(*this, [=, this](const AdMobEvent& event) {
        if (event.type == AdEventType::RevenuePaid) return OnPaid(event, placement, adUnit);
        if (event.type == AdEventType::RewardEarned) return LogReward(event.reward);
        if (!following.IsAlive()) return;
        // Must precede `OnShowEvent`, since handling the close reads whether the reward was
        // earned.
        if (*earned) EarnReward();
        OnShowEvent(event);
    });
    ad.Show([earned, handOver](const AdMobEvent& event) {
        if (event.type == AdEventType::RewardEarned) *earned = true;
        handOver(event);
    });
}

void AdMobLoader::Post(const std::function<void()>& action) const {
    ViaAdMobExecutor(*this, action)();
}

void AdMobLoader::OnShowEvent(const AdMobEvent& event) {
    switch (event.type) {
        // Following ends before the handler runs, so a second closing event of the same show is
        // dropped.
        case AdEventType::DisplayFailed: StopFollowing(); return OnDisplayFailed(event.error);
        case AdEventType::Hidden: StopFollowing(); return OnHidden();
        default: return;
    }
}

void AdMobLoader::LogReward(const AdReward& reward) const {
    SdkLog::Info("{}User earned reward: {} - {}", _tag, OrUnknown(reward.type), reward.amount);
}

void AdMobLoader::OnPaid(const AdMobEvent& event, const std::string& placement,
                         const std::string& adUnit) const {
    // A failed report is only logged, so it can't disturb the show.
    try {
        LogPayment(event.value.micros, OrUnknown(event.value.currencyCode));
        const AdFormat format = IsRewarded() ? AdFormat::REWARDED : AdFormat::INTERSTITIAL;
        NorvikMonetizationEventAdmob::Report({placement, event.value, event.response, format, adUnit},
                                             _environment.context.AnalyticsUserId());
    } catch (const std::exception& error) {
        SdkLog::Warning("{}Error processing AdPaid event: {}", _tag, Log::EscapeMessage(error.what()));
    }
}

}  // namespace glimmora
