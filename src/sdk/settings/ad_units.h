#pragma once

#include <string>
#include <vector>

#include "engine/base/enum_names.h"

namespace glimmora {

enum class Mediation { ADMOB, APPLOVIN };
constexpr auto EnumNames(Mediation) {
    return std::array{"ADMOB", "APPLOVIN"};
}

/// MREC is the medium rectangle.
enum class AdUnitType { BANNER, INTERSTITIAL, REWARDED, MREC };
constexpr auto EnumNames(AdUnitType) {
    return std::array{"BANNER", "INTERSTITIAL", "REWARDED", "MREC"};
}

/// A column of the ad-unit table.
enum class Platform { iOS, Android };

struct AdUnitEntry {
    Mediation mediation = Mediation::ADMOB;
    AdUnitType adUnitType = AdUnitType::BANNER;
    std::string iosAdUnit;
    std::string androidAdUnit;
    /// The pre-bid slot of that format.
    bool isAmazon = false;
    /// The dynamic-floor unit of that format.
    bool isDynamic = false;
};

/// The app's ad units. A lookup gives the first match, or a warning and an empty id.
struct AdUnitCollection {
    std::string GetAdUnit(Mediation mediation, AdUnitType type, Platform platform, bool isAmazon) const;
    std::string GetDynamicAdUnit(Mediation mediation, AdUnitType type, Platform platform) const;

    std::vector<AdUnitEntry> entries;
};

}  // namespace glimmora
