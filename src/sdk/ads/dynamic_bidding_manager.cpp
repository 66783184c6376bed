/*
 * Keeps the floor switches in one list shared by the whole program. `LoadConfigFromJson` replaces
 * the list as a whole, and the other functions read or edit it in place. Questions about a single
 * type go through `Find`, and a type without a record counts as off.
 */
#include "sdk/ads/dynamic_bidding_manager.h"

#include <algorithm>

#include "engine/base/json_record.h"
#include "engine/base/log.h"

namespace glimmora {

AdUnitType AdUnitBiddingConfig::GetAdUnitType() const {
    // Numbers are tried before names, so text that parses as an integer never reaches the name
    // lookup.
    if (const auto number = Strings::ParseInt(adUnitTypeString)) return static_cast<AdUnitType>(*number);
    return FindEnum<AdUnitType>(Strings::Trim(adUnitTypeString)).value_or(AdUnitType::BANNER);
}

namespace DynamicBiddingManager {
namespace {

std::vector<AdUnitBiddingConfig> adUnitConfigs;

// The result points into the list and is valid only until the list is loaded again, cleared or
// grown, so callers use it at once.
AdUnitBiddingConfig* Find(AdUnitType type) {
    const auto found = std::ranges::find(adUnitConfigs, type, &AdUnitBiddingConfig::GetAdUnitType);
    return found == adUnitConfigs.end() ? nullptr : &*found;
}

}  // namespace

void LoadConfigFromJson(std::string_view json) {
    if (json.empty()) return;
    try {
        const auto document = JsonRecord::Parse(json);
        if (!document.Has("configs")) return;
        // Filled apart from the live list and moved in at the end. If the third of three records
        // throws, the previous configuration stays whole.
        std::vector<AdUnitBiddingConfig> configs;
        for (const JsonRecord& record : document.List("configs")) {
            AdUnitBiddingConfig& config = configs.emplace_back();
            record.Read("adUnitTypeString", config.adUnitTypeString);
            record.Read("dynamicBiddingFloorEnabled", config.dynamicBiddingFloorEnabled);
        }
        adUnitConfigs = std::move(configs);
        Log::Info("Configuration chargée : {} ad units configurées", adUnitConfigs.size());
    } catch (const std::exception& error) {
        Log::Error("Erreur lors du parsing JSON : {}", Log::EscapeMessage(error.what()));
    }
}

bool IsDynamicBiddingEnabled(Mediation /*mediation*/, AdUnitType type) {
    if (const AdUnitBiddingConfig* config = Find(type)) return config->dynamicBiddingFloorEnabled;
    Log::Info("AdUnitType {} non trouvé dans la configuration. Dynamic bidding floor désactivé par défaut.",
              NameOf(type));
    return false;
}

// Looks at every record, not just the first of each type. With INTERSTITIAL listed as off and then
// as on, this gives true while `IsDynamicBiddingEnabled` gives false for that type.
bool HasAnyDynamicBiddingEnabled() {
    return std::ranges::any_of(adUnitConfigs, &AdUnitBiddingConfig::dynamicBiddingFloorEnabled);
}

std::vector<AdUnitType> GetEnabledAdUnits() {
    std::vector<AdUnitType> types;
    for (const AdUnitBiddingConfig& config : adUnitConfigs) {
        if (config.dynamicBiddingFloorEnabled) types.push_back(config.GetAdUnitType());
    }
    return types;
}

void SetDynamicBiddingState(AdUnitType type, bool enabled) {
    if (AdUnitBiddingConfig* config = Find(type)) {
        // Changes only the list in memory, so the next successful load overwrites it.
        config->dynamicBiddingFloorEnabled = enabled;
    } else {
        Log::Warning("Impossible de modifier l'état pour {} : type non trouvé dans la configuration.",
                     NameOf(type));
    }
}

// Gives the live list and not a copy: edits count from the next lookup on.
std::vector<AdUnitBiddingConfig>& GetAllConfigs() {
    return adUnitConfigs;
}

void ClearConfig() {
    adUnitConfigs.clear();
}

}  // namespace DynamicBiddingManager
}  // namespace glimmora
