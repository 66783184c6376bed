/*
 * Answers a pre-bid request on the clients' thread, with either a bid text made from the request
 * or the responder's failure message.
 */
#include "clients/local/ads/local_amazon.h"

#include <fmt/core.h>

namespace glimmora {

void LocalAmazon::RequestBidForMax(const PreBidRequest& request,
                                   std::function<void(const PreBidResult&)> onResult) {
    // A slot "top" of 320 by 50 gives "top 320x50".
    const PreBidResult bid{true, fmt::format("{} {}x{}", request.slot, request.width, request.height), {}};
    const PreBidResult noBid{false, "NoBid", _bids.FailureMessage()};
    _bids.OnClientThread(
        [bid, noBid, onResult = std::move(onResult)](bool success) { onResult(success ? bid : noBid); });
}

}  // namespace glimmora
