/*
 * Static entry points that pass game events and remote-value lookups on to the one analytics
 * object. Initialize has to run before OnLevelEnded and OnCoinsSpent, which use the instance
 * unchecked; GA and the remote getters test it first and otherwise do nothing or give an empty
 * result. Running totals live in the preferences, where each event reads the old count and writes
 * the new one.
 */
#include "meta/analytics/ferrow_manager.h"

#include "engine/base/log.h"
#include "engine/base/saved_count.h"
#include "engine/base/strings.h"
#include "engine/platform/prefs.h"
#include "engine/scene/scenes.h"
#include "meta/analytics/analytics.h"
#include "puzzle/state/static_data.h"
#include "sdk/norvik_sdk.h"

namespace glimmora::FerrowManager {
namespace {

using Ferrow::Analytics;

constexpr std::string_view kWonGridsKey = "level_completed";

/// A user property is also a preference, which makes it its own running total.
void AddToUserProperty(const std::string& key, int amount) {
    Analytics::instance->SetUserProperty(key, SavedCount(Prefs::GetInt(key)) + amount);
}

}  // namespace

void Initialize() {
    if (!Analytics::instance) Scenes::Create("Analytics").Add<Analytics>();
}

std::string GetRemoteConfig(std::string_view key) {
    return Analytics::instance ? Analytics::instance->GetRemoteConfig(key) : std::string();
}

int GetRemoteInt(std::string_view key, int fallback) {
    const std::string text = GetRemoteConfig(key);
    // A value that is absent or not fetched yet takes the fallback silently; the warning is kept
    // for text that is there but does not parse.
    if (text.empty()) return fallback;
    const auto value = Strings::ParseInt(text);
    if (!value)
        Log::Warning("The remote value \"{}\" of {} is not a number; using {}", Log::Escape(text), key,
                     fallback);
    return value.value_or(fallback);
}

bool IsRemoteConfigReady() {
    return Analytics::instance && Analytics::instance->IsRemoteConfigFetched();
}

void GA(std::string_view page, std::string_view category, std::string_view action, int amount) {
    if (Analytics::instance) Analytics::instance->GA(page, category, action, amount);
}

void AskForNotificationPermission() {
    Log::Warning("Asking for notification permission is not implemented yet");
}

void OnLevelEnded() {
    // The count has a preference key of its own, since the user property goes by another name, and
    // the same number is sent to both receivers.
    const int wonGrids = SavedCount(Prefs::GetInt(kWonGridsKey)) + 1;
    Prefs::SetInt(kWonGridsKey, wonGrids);
    Analytics::instance->SetUserProperty("Game Count", wonGrids);
    Analytics::instance->SetUserProperty("Level", StaticData::Level());
    NorvikSdk::SendAdjustLevelEvent(wonGrids);
}

void OnCoinsSpent(int price) {
    AddToUserProperty("Coins Spent", price);
    // A snapshot of the balance, unlike the two running totals around it.
    Analytics::instance->SetUserProperty("Coins Count", StaticData::playerData.coins);
    AddToUserProperty("Purchase Count", 1);
}

}  // namespace glimmora::FerrowManager
