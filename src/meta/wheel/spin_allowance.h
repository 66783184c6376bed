#pragma once

#include <optional>
#include <string>

#include "engine/base/clock.h"

namespace glimmora {

/// The spins that the player has left, kept in the preferences. A period gives a few free spins and then a
/// few for rewarded ads, and ends a day after its last free spin.
class SpinAllowance {
public:
    /// With the SDK's remote parameters as they are now. One that is missing allows no spins.
    static SpinAllowance FromRemoteConfig();

    int freePerDay = -1;
    int rewardedPerDay = -1;

    /// Gives a new player the rewarded spins, then calls `EnsurePeriodEnds`.
    void Initialize() const;
    /// Starts the wait for the next period when the free spins are used up and none is under way.
    void EnsurePeriodEnds() const;
    /// Begins the next period when the last one is over.
    bool CanFreeSpin() const;
    bool CanRewardedSpin() const { return RewardedSpinsLeft() > 0; }
    int FreeSpinsLeft() const;
    int RewardedSpinsLeft() const;
    void SpendFreeSpin() const;
    void SpendRewardedSpin() const;

    /// Until the period ends, rounded up; 0 when it is over or has no end yet.
    int SecondsLeft() const;
    /// The same, as in "7:05:09".
    std::string CountdownText() const;

private:
    std::optional<LocalTime> PeriodEnd() const;

    /// The end is asked for every frame, and reading a date is slow.
    mutable std::string _endText;
    mutable std::optional<LocalTime> _end;
};

}  // namespace glimmora
