#pragma once

#include <functional>
#include <optional>

#include "clients/review_client.h"

namespace glimmora {

/// Has the store show its rating sheet. When to ask is the game's business.
class NorvikAppRating : public Tracked {
public:
    /// A request that the store refuses ends silently; the next call tries again.
    void ShowAppReview();
    bool ShouldDisplayAppRating() const { return true; }
    /// Obtains the store's permission for one launch. `onComplete` is not called after a refusal.
    void PreloadAndroidAppReview(std::function<void()> onComplete);

private:
    Task<> Request(std::function<void()> onComplete);
    Task<> Launch();

    std::optional<ReviewInfo> _playReviewInfo;
};

}  // namespace glimmora
