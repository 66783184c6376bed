#pragma once

#include <optional>

#include "engine/base/clock.h"

namespace glimmora {

/// Interstitial capping: keeps so many seconds of wall-clock time between two interstitials. Nothing is
/// capped before the first `StartCapping`, or with an interval of zero or less.
class NorvikAdStrategy {
public:
    explicit NorvikAdStrategy(float capping);

    void StartCapping() { _lastInterstitialTime = Clock::UtcNow(); }
    void EndCapping() { _lastInterstitialTime.reset(); }
    void UpdateStrategy(float capping) { _capping = capping; }

    /// Never more than one interval, even when the clock was set back.
    float RemainingCappingTime() const;
    bool ShouldDisplayInterstitial() const;

private:
    std::optional<UtcTime> _lastInterstitialTime;
    float _capping;
};

}  // namespace glimmora
