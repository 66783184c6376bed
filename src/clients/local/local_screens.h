#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace glimmora {

struct TestBanner {
    /// The point of the screen that it sticks to, in fractions from the bottom left.
    Vec2 anchor{};
    bool fullWidth = true;
    Color background = kClear;
};

/// An interstitial or a rewarded ad. `onClosed` comes last, and once.
struct FullScreenTestAd {
    bool rewarded = false;
    std::function<void()> onClicked;
    /// A rewarded ad was watched to its end.
    std::function<void()> onWatched;
    std::function<void()> onClosed;
};

/// What a network has done for one ad unit in this run.
struct AdUnitReport {
    std::string adUnit;
    int requests = 0;
    int fills = 0;
    int impressions = 0;
    /// US dollars.
    double revenue = 0;
    /// Of the last request, for a thousand impressions; 0 for none.
    double floor = 0;
};

}  // namespace glimmora

/// The screens that the local clients ask for, and that the scenes layer provides. A client whose screen is
/// not provided answers at once, as a player who agrees. Main thread only.
namespace glimmora::LocalScreens {

inline std::function<void(std::function<void(bool consents)> onAnswer)> showConsentForm;
inline std::function<void(std::function<void()> onClosed)> showStoreReview;
inline std::function<void(const FullScreenTestAd& ad)> showFullScreenAd;
/// Replaces the one banner, or takes it away.
inline std::function<void(const std::optional<TestBanner>& banner)> setBanner;
inline std::function<void(const std::string& network, const std::vector<AdUnitReport>& units,
                          std::function<void()> onClosed)>
    showAdInspector;

}  // namespace glimmora::LocalScreens
