#pragma once

#include "clients/ads/amazon_client.h"
#include "engine/base/ref.h"

/// The Amazon pre-bid that each MAX ad object makes once, before its first load.
namespace glimmora::PreBid {

/// `onResult` runs on the main thread while `owner` lives. A request that throws is a failed pre-bid.
void Request(const Owner& owner, const PreBidRequest& request,
             const std::function<void(const PreBidResult&)>& onResult);

/// Gives MAX the response or the error, for every later load of the unit.
void PassToMax(const PreBidResult& result, const std::string& adUnit);

}  // namespace glimmora::PreBid
