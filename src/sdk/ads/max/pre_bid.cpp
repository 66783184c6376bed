/*
 * Asks Amazon for a bid and stores the outcome on the MAX unit as a local parameter.
 */
#include "sdk/ads/max/pre_bid.h"

#include "sdk/ads/hand_over.h"

namespace glimmora::PreBid {

void Request(const Owner& owner, const PreBidRequest& request,
             const std::function<void(const PreBidResult&)>& onResult) {
    // The reply and the exception path share this wrapper, so a throw reaches `onResult` by the
    // same route as a bid.
    const auto answer = ViaDispatcher(owner, onResult);
    try {
        Clients::Amazon().RequestBidForMax(request, answer);
    } catch (const std::exception& error) {
        answer(PreBidResult{.errorMessage = error.what()});
    }
}

void PassToMax(const PreBidResult& result, const std::string& adUnit) {
    // There is nothing to hand over without a payload, as after a throw in `Request`, which fills
    // in only the message.
    if (!result.payload || adUnit.empty()) return;
    const char* key = result.success ? MaxParameter::kAmazonResponse : MaxParameter::kAmazonError;
    Clients::Max().SetUnitLocalParameter(adUnit, key, *result.payload);
}

}  // namespace glimmora::PreBid
