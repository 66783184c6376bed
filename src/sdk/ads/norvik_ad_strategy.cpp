/*
 * Works out what is left of the interval from the clock at each call, so no timer runs and a
 * changed interval counts at once.
 */
#include "sdk/ads/norvik_ad_strategy.h"

#include <algorithm>

#include "sdk/sdk_log.h"

namespace glimmora {

NorvikAdStrategy::NorvikAdStrategy(float capping) : _capping(capping) {
    SdkLog::Info("Ad Strategy Initialized with capping: {}", capping);
}

float NorvikAdStrategy::RemainingCappingTime() const {
    if (!_lastInterstitialTime) return 0;
    const std::chrono::duration<double> elapsed = Clock::UtcNow() - *_lastInterstitialTime;
    const float remaining = _capping - static_cast<float>(elapsed.count());
    // With an interval of 30, 12 seconds elapsed leave 18, and 45 leave 0. An elapsed time of -100
    // would leave 130, which is cut to 30.
    return remaining < 0 ? 0 : std::min(remaining, _capping);
}

bool NorvikAdStrategy::ShouldDisplayInterstitial() const {
    const float remaining = RemainingCappingTime();
    if (remaining > 0) SdkLog::Info("Capping in progress. Remaining time: {} seconds", remaining);
    return remaining <= 0;
}

}  // namespace glimmora
