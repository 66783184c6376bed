/*
 * Finds an ad unit's id by scanning the table in order for a fitting entry, then taking the id
 * from the platform's column.
 */
#include "sdk/settings/ad_units.h"

#include "engine/base/log.h"

namespace glimmora {
namespace {

// An entry whose column is blank still counts as found, so its empty id is returned without a
// warning.
const std::string& IdOn(Platform platform, const AdUnitEntry& entry) {
    return platform == Platform::Android ? entry.androidAdUnit : entry.iosAdUnit;
}

}  // namespace

std::string AdUnitCollection::GetAdUnit(Mediation mediation, AdUnitType type, Platform platform,
                                        bool isAmazon) const {
    for (const AdUnitEntry& entry : entries) {
        if (entry.mediation != mediation || entry.adUnitType != type) continue;
        // Dynamic entries are passed over even when isAmazon agrees; GetDynamicAdUnit finds those.
        if (entry.isAmazon == isAmazon && !entry.isDynamic) return IdOn(platform, entry);
    }
    Log::Warning("Ad Unit not found: {} - {} - Amazon:{}", NameOf(mediation), NameOf(type),
                 Strings::BoolText(isAmazon));
    return {};
}

std::string AdUnitCollection::GetDynamicAdUnit(Mediation mediation, AdUnitType type,
                                               Platform platform) const {
    for (const AdUnitEntry& entry : entries) {
        // isAmazon is not compared here, so a dynamic entry matches with either value.
        if (entry.mediation == mediation && entry.adUnitType == type && entry.isDynamic) {
            return IdOn(platform, entry);
        }
    }
    Log::Warning("Dynamic Ad Unit not found: {} - {}", NameOf(mediation), NameOf(type));
    return {};
}

}  // namespace glimmora
