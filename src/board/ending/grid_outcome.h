#pragma once

#include <optional>

namespace glimmora {

/// Up to this quest level the results keep things simple.
inline constexpr int kLastBeginnerLevel = 4;

/// What a won grid has brought the player.
struct GridOutcome {
    struct DesignStep {
        /// The design being earned, and how many of its levels are done now.
        int design = 0;
        int progress = 0;
    };

    /// `StaticData::Level` before the win moved it on.
    int level = 0;
    int coinsWon = 0;
    /// Whether a rewarded ad may multiply the coins.
    bool offersMultiplier = false;
    /// For the first win of a quest level, while there are designs left to earn.
    std::optional<DesignStep> designStep;
    /// Of a daily puzzle.
    int seconds = 0;
    bool newBestTime = false;
};

/// Pays for the grid being played, moves the records on, reports the win and saves. Call it once per grid.
GridOutcome SettleWonGrid(int wordCount, float dailyTime);

}  // namespace glimmora
