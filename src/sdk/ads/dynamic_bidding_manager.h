#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sdk/settings/ad_units.h"

namespace glimmora {

/// The dynamic-floor switch of one ad type.
struct AdUnitBiddingConfig {
    AdUnitBiddingConfig() = default;
    AdUnitBiddingConfig(AdUnitType type, bool biddingEnabled)
        : adUnitTypeString(NameOf(type)), dynamicBiddingFloorEnabled(biddingEnabled) {}

    /// From a member's name in any letter case, or its number; any other text reads as BANNER.
    AdUnitType GetAdUnitType() const;
    void SetAdUnitType(AdUnitType type) { adUnitTypeString = NameOf(type); }

    std::string adUnitTypeString;
    bool dynamicBiddingFloorEnabled = false;
};

/// Says which ad types load with dynamic price floors. The first record of a type decides. Main thread only.
namespace DynamicBiddingManager {

/// Takes the text of "dynamic_bidding_floor_config". One that is empty, broken or has no list changes
/// nothing.
void LoadConfigFromJson(std::string_view json);

/// The answer is the same for both networks.
bool IsDynamicBiddingEnabled(Mediation mediation, AdUnitType type);
bool HasAnyDynamicBiddingEnabled();
/// The type of every record that is on, duplicates included.
std::vector<AdUnitType> GetEnabledAdUnits();

void SetDynamicBiddingState(AdUnitType type, bool enabled);
std::vector<AdUnitBiddingConfig>& GetAllConfigs();
void ClearConfig();

}  // namespace DynamicBiddingManager
}  // namespace glimmora
