/*
 * Builds the app's service identifiers and ad units from a JSON asset, and looks up a business
 * unit's own values in a separate JSON resource. The static getters go to that resource and need
 * no instance, while the ad unit and app id lookups read what FromJson has filled, with the
 * platform fixed to Android.
 */
#include "sdk/settings/norvik_sdk_data.h"

#include <fmt/core.h>

#include "engine/base/json_record.h"
#include "engine/platform/resources.h"

namespace glimmora {
namespace {

constexpr Platform kPlatform = Platform::Android;

// Nothing is kept between calls: each business unit getter reads and parses the resource anew.
JsonRecord BusinessUnits() {
    return JsonRecord::Parse(Resources::ReadText("NorvikSDK/BusinessUnits.json"));
}

// The enumerator's name is the key of the unit's record, so renaming an enumerator needs the same
// change in the JSON.
std::string UnitValue(NorvikBU unit, std::string_view key) {
    return BusinessUnits().Child(NameOf(unit)).Get<std::string>(key);
}

// Throws for NONE before reading anything, and treats an empty value as a missing one: an empty
// PrivacyUrl gives "No Privacy Url for this BU".
std::string RequiredUnitValue(NorvikBU unit, std::string_view key, std::string_view description) {
    if (unit == NorvikBU::NONE) throw std::runtime_error("Please select a BU in the NorvikSdkData");
    std::string value = UnitValue(unit, key);
    if (value.empty()) throw std::runtime_error(fmt::format("No {} for this BU", description));
    return value;
}

}  // namespace

NorvikSdkData NorvikSdkData::FromJson(const Json& asset) {
    const JsonRecord record(asset);
    NorvikSdkData data;
    record.Read("ADJUST_TOKEN", data.ADJUST_TOKEN);
    record.Read("ADJUST_IAP_EVENT_TOKEN", data.ADJUST_IAP_EVENT_TOKEN);
    record.Read("ANDROID_AMAZON_APP_ID", data.ANDROID_AMAZON_APP_ID);
    record.Read("NEFTA_APPLOVIN_ANDROID_APP_ID", data.NEFTA_APPLOVIN_ANDROID_APP_ID);
    record.Read("NEFTA_ADMOB_ANDROID_APP_ID", data.NEFTA_ADMOB_ANDROID_APP_ID);
    for (const JsonRecord& row : record.Child("AdUnits").List("Entries")) {
        AdUnitEntry& entry = data.adUnits.entries.emplace_back();
        row.Read("Mediation", entry.mediation);
        row.Read("AdUnitType", entry.adUnitType);
        row.Read("IosAdUnit", entry.iosAdUnit);
        row.Read("AndroidAdUnit", entry.androidAdUnit);
        row.Read("IsAmazon", entry.isAmazon);
        row.Read("IsDynamic", entry.isDynamic);
    }
    return data;
}

std::string NorvikSdkData::GetApplovinKey(NorvikBU unit) {
    return RequiredUnitValue(unit, "ApplovinKey", "Applovin Key");
}

std::string NorvikSdkData::GetPrivacyUrl(NorvikBU unit) {
    return RequiredUnitValue(unit, "PrivacyUrl", "Privacy Url");
}

// Does not refuse NONE, and passes an empty value on to the caller where the two getters above
// would throw.
std::string NorvikSdkData::GetMaxAPIKey(NorvikBU unit) {
    return UnitValue(unit, "MaxAPIKey");
}

std::string NorvikSdkData::GetAdjustAPIKey(NorvikBU /*unit*/) {
    return BusinessUnits().Get<std::string>("AdjustAPIKey");
}

std::string NorvikSdkData::GetAdUnit(Mediation mediation, AdUnitType type, bool isAmazon) const {
    return adUnits.GetAdUnit(mediation, type, kPlatform, isAmazon);
}

std::string NorvikSdkData::GetDynamicAdUnit(Mediation mediation, AdUnitType type) const {
    return adUnits.GetDynamicAdUnit(mediation, type, kPlatform);
}

// Gives an empty string for a mediation other than these two.
std::string NorvikSdkData::NeftaAppID(Mediation mediation) const {
    switch (mediation) {
        case Mediation::ADMOB: return NEFTA_ADMOB_ANDROID_APP_ID;
        case Mediation::APPLOVIN: return NEFTA_APPLOVIN_ANDROID_APP_ID;
    }
    return {};
}

}  // namespace glimmora
