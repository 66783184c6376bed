#pragma once

#include <chrono>
#include <string>

namespace glimmora {

/// What is known of the player when the SDK starts. It does not change while the app runs.
struct NorvikPlayerInfo {
    /// `daySinceInstall`, to the nearest millisecond.
    std::chrono::milliseconds TimeSinceInstall() const {
        const std::chrono::duration<double, std::chrono::days::period> days(daySinceInstall);
        return std::chrono::round<std::chrono::milliseconds>(days);
    }

    float daySinceInstall = 0;
    /// Unix milliseconds.
    float installTime = 0;
    /// This start-up included.
    int sessionCount = 0;
    bool isFirstLaunch = false;
    /// "yyyyMMdd", in UTC.
    std::string firstOpenDay;
};

}  // namespace glimmora
