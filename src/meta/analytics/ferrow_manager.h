#pragma once

#include <string>
#include <string_view>

/// The front of the studio's own analytics. The events are sent through `Ferrow::Analytics::instance`.
namespace glimmora::FerrowManager {

/// Creates the analytics object, once.
void Initialize();

/// The studio's remote value; an empty text when it has none, as it has for every key until it is ready.
std::string GetRemoteConfig(std::string_view key);
/// `fallback` when there is no value, and, with a warning, when it is not a whole number.
int GetRemoteInt(std::string_view key, int fallback);
bool IsRemoteConfigReady();

/// A screen was opened.
void GA(std::string_view page, std::string_view category = {}, std::string_view action = {}, int amount = 0);
void AskForNotificationPermission();

/// Counts a won grid of any mode. Call it before the level is raised.
void OnLevelEnded();
/// Updates the user properties of purchases. Call it once `price` has been taken from the player's coins.
void OnCoinsSpent(int price);

}  // namespace glimmora::FerrowManager
