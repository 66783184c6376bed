#pragma once

#include <optional>

#include "clients/ads/amazon_client.h"
#include "clients/ads/max_client.h"
#include "sdk/ads/full_screen_loader.h"
#include "sdk/ads/hand_over.h"

namespace glimmora {

/// What both MAX loaders do first: one Amazon pre-bid, and after it, however it went, listening and loading.
class MaxLoader : public FullScreenLoader {
public:
    using FullScreenLoader::FullScreenLoader;

    void InitializeAd() final;

protected:
    /// Must end in `InitializeAdProvider`.
    virtual void OnPreBid(const PreBidResult& result) = 0;
    virtual void InitializeAdProvider() = 0;
    virtual void OnEvent(const MaxAdEvent& event) = 0;

    void ReportPreBidSuccess() const;

    void Listen();
    void StopListening() { _subscription.reset(); }
    bool IsListening() const { return _subscription.has_value(); }

private:
    std::optional<Subscription> _subscription;
};

}  // namespace glimmora
