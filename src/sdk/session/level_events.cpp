/*
 * Keeps the current level in memory and in the preferences, and reports progress with tokens from
 * the remote configuration. Level events go out at each call, while a retention event leaves a
 * marker in the preferences that blocks it from then on. A level stored by an earlier run counts
 * in the reports only after RestoreCurrentLevel.
 */
#include "sdk/session/level_events.h"

#include <algorithm>

#include "clients/clients.h"
#include "engine/base/log.h"
#include "engine/platform/prefs.h"
#include "sdk/sdk_log.h"

namespace glimmora {
namespace {

constexpr std::string_view kCurrentLevelKey = "norvik_current_level";

void Track(const std::string& token) {
    Clients::Attribution().TrackEvent({.token = token});
}

}  // namespace

void LevelEvents::SetCurrentLevel(int levelID) {
    _currentLevel = levelID;
    Prefs::SetInt(kCurrentLevelKey, levelID);
}

void LevelEvents::RestoreCurrentLevel() {
    _currentLevel = Prefs::GetInt(kCurrentLevelKey);
}

void LevelEvents::SendLevelEvents(const RemoteConfigData& config) const {
    const auto& events = config.levelEventContainer.levelEvents;
    if (const auto event = std::ranges::find(events, _currentLevel, &NorvikAdjustLevelEvent::levelID);
        event != events.end()) {
        Log::Info("Sending Adjust level event for level {}", _currentLevel);
        Track(event->eventToken);
    }

    Log::Info("Sending Adjust generic level event");
    if (config.levelEventGenericToken.empty()) {
        Log::Warning("Generic level event token is empty, skipping event");
    } else {
        Track(config.levelEventGenericToken);
    }
}

void LevelEvents::SendRetentionEvents(const RemoteConfigData& config, const NorvikPlayerInfo& player) const {
    // Whole days, cut off: 2.9 days count as 2, so an entry with a minDay of 3 still waits.
    const auto days = std::chrono::duration_cast<std::chrono::days>(player.TimeSinceInstall()).count();
    for (const auto& [level, minDay, token] : config.levelEventRetentionBased.levelEvents) {
        // Levels already passed stay eligible: at level 7, an entry for level 5 is sent once its
        // day comes.
        if (level > _currentLevel) continue;
        SdkLog::Info("Checking retention-based event for level {} with min retention day {}", level, minDay);
        // The token is not part of the key: level 5 and day 3 give "5_3", so a second entry with
        // that pair, or a new token for it, is not sent.
        const std::string marker = fmt::format("{}_{}", level, minDay);
        if (Prefs::Has(marker) || days < minDay) continue;

        SdkLog::Info("Sending Adjust retention-based event {} for level {} with min retention day {}",
                     Log::Escape(token), level, minDay);
        Track(token);
        Prefs::SetInt(marker, 1);
    }
}

}  // namespace glimmora
