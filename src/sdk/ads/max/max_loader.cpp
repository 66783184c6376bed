/*
 * Runs the opening steps shared by the MAX loaders. InitializeAd requests an Amazon bid and hands
 * the answer to OnPreBid, or goes straight to InitializeAdProvider when there is no Amazon unit.
 * Listen sends MAX's events to OnEvent for as long as the subscription lives.
 */
#include "sdk/ads/max/max_loader.h"

#include "sdk/ads/max/amazon_status.h"
#include "sdk/ads/max/pre_bid.h"
#include "sdk/sdk_log.h"

namespace glimmora {
namespace {

constexpr int kVideoWidth = 320;
constexpr int kVideoHeight = 480;

}  // namespace

void MaxLoader::InitializeAd() {
    if (_units.amazon.empty()) {
        SdkLog::Warning("Skipping Amazon {} initialization because the ad unit id is empty", _name);
        InitializeAdProvider();
        return AmazonStatus::Set(_kind, AmazonStatus::kNoAdUnit);
    }
    SdkLog::Info("{} initializing Amazon {}", _name, _lowerName);
    const PreBidRequest request = IsRewarded()
                                      ? PreBidRequest{_kind, _units.amazon, kVideoWidth, kVideoHeight}
                                      : PreBidRequest{_kind, _units.amazon};
    PreBid::Request(*this, request, [this](const PreBidResult& result) { OnPreBid(result); });
}

void MaxLoader::ReportPreBidSuccess() const {
    AmazonStatus::Set(_kind, AmazonStatus::kSuccess);
    SdkLog::Info("{} Amazon {} initialized", _name, _lowerName);
}

void MaxLoader::Listen() {
    // `emplace` ends an earlier subscription, so its pending callbacks are dropped. Being a
    // member, the subscription also ends no later than the loader that the handler uses.
    Clients::Max().AddListener(
        _kind, ViaDispatcher(_subscription.emplace(), [this](const MaxAdEvent& event) { OnEvent(event); }));
}

}  // namespace glimmora
