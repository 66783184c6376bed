/*
 * Holds the app's identifiers and ad units as plain fields, with short named lookups over them.
 * FromJson fills an instance. The inline ad unit getters fix the format, and where needed the
 * Amazon flag, and pass the rest to GetAdUnit or GetDynamicAdUnit. The business unit getters are
 * static and work without an instance.
 */
#pragma once

#include <string>

#include "engine/base/json.h"
#include "sdk/settings/ad_units.h"

namespace glimmora {

/// The publisher's business units.
enum class NorvikBU { NONE, TARRIN_GAMES, FERROW_LAB };
// The argument only selects the overload. The names stand in the enumerators' order, and a unit's
// name is also its key in the JSON, so enum, array and resource have to change together.
constexpr auto EnumNames(NorvikBU) {
    return std::array{"NONE", "TARRIN_GAMES", "FERROW_LAB"};
}

/// The app's identifiers with the outside services, and its ad units. Lookups give the Android column.
struct NorvikSdkData {
    static NorvikSdkData FromJson(const Json& asset);

    /// A business unit's values, read from "NorvikSDK/BusinessUnits.json". Never log the keys.
    static std::string GetApplovinKey(NorvikBU unit);
    static std::string GetPrivacyUrl(NorvikBU unit);
    static std::string GetMaxAPIKey(NorvikBU unit);
    static std::string GetAdjustAPIKey(NorvikBU unit);

    std::string GetAdUnit(Mediation mediation, AdUnitType type, bool isAmazon) const;
    std::string GetDynamicAdUnit(Mediation mediation, AdUnitType type) const;

    std::string BannerAdUnit(Mediation m) const { return GetAdUnit(m, AdUnitType::BANNER, false); }
    std::string InterstitialAdUnit(Mediation m) const {
        return GetAdUnit(m, AdUnitType::INTERSTITIAL, false);
    }
    std::string RewardedAdUnit(Mediation m) const { return GetAdUnit(m, AdUnitType::REWARDED, false); }
    std::string BannerAmazonAdUnit(Mediation m) const { return GetAdUnit(m, AdUnitType::BANNER, true); }
    std::string InterstitialAmazonAdUnit(Mediation m) const {
        return GetAdUnit(m, AdUnitType::INTERSTITIAL, true);
    }
    std::string RewardedAmazonAdUnit(Mediation m) const { return GetAdUnit(m, AdUnitType::REWARDED, true); }
    std::string InterstitialDynamicAdUnit(Mediation m) const {
        return GetDynamicAdUnit(m, AdUnitType::INTERSTITIAL);
    }
    std::string RewardedDynamicAdUnit(Mediation m) const { return GetDynamicAdUnit(m, AdUnitType::REWARDED); }

    // The reference points into this object and ends with it.
    const std::string& AmazonAppID() const { return ANDROID_AMAZON_APP_ID; }
    std::string NeftaAppID(Mediation mediation) const;

    // The names of these five fields are also the keys that FromJson reads.
    std::string ADJUST_TOKEN;
    std::string ADJUST_IAP_EVENT_TOKEN;
    std::string ANDROID_AMAZON_APP_ID;
    std::string NEFTA_APPLOVIN_ANDROID_APP_ID;
    std::string NEFTA_ADMOB_ANDROID_APP_ID;
    AdUnitCollection adUnits;
};

}  // namespace glimmora
