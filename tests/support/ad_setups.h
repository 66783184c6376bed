#pragma once

#include <ostream>
#include <string>

namespace glimmora {

/// A mediation network with its floors on or off, which is one of the four ways of loading ads.
struct AdSetup {
    /// The remote values that choose it, as members without their braces.
    std::string RemoteValues() const {
        const std::string on =
            std::string(R"("dynamicBiddingFloorEnabled": )") + (floors ? "true}" : "false}");
        return std::string(R"("mediation": )") + (adMob ? R"("admob")" : R"("applovin")") +
               R"(, "dynamic_bidding_floor_config": {"configs": [{"adUnitTypeString": "Interstitial", )" +
               on + R"(, {"adUnitTypeString": "Rewarded", )" + on + "]}";
    }
    /// The ordinary unit of "banner", "interstitial" or "rewarded".
    std::string Unit(const std::string& format) const { return (adMob ? "admob-" : "max-") + format; }

    const char* name;
    bool adMob;
    bool floors;
};

inline std::ostream& operator<<(std::ostream& stream, const AdSetup& setup) {
    return stream << setup.name;
}

inline constexpr AdSetup kMax{"Max", false, false};
inline constexpr AdSetup kMaxWithFloors{"MaxWithFloors", false, true};
inline constexpr AdSetup kAdMob{"AdMob", true, false};
inline constexpr AdSetup kAdMobWithFloors{"AdMobWithFloors", true, true};
inline constexpr AdSetup kAdSetups[] = {kMax, kMaxWithFloors, kAdMob, kAdMobWithFloors};

}  // namespace glimmora
