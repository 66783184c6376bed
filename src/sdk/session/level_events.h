#pragma once

#include "sdk/remote/remote_config_data.h"
#include "sdk/session/norvik_player_info.h"

namespace glimmora {

/// Tells the attribution service how far the player has got, by the tokens that the remote configuration
/// gives to levels.
class LevelEvents {
public:
    /// 0 until a level is set or restored.
    int CurrentLevel() const { return _currentLevel; }
    void SetCurrentLevel(int levelID);
    /// Takes the level that an earlier run stored.
    void RestoreCurrentLevel();

    /// The current level's own event, if it has one, and the generic event. Both are sent at every report.
    void SendLevelEvents(const RemoteConfigData& config) const;
    /// Those whose level and day the player has reached, each once per install.
    void SendRetentionEvents(const RemoteConfigData& config, const NorvikPlayerInfo& player) const;

private:
    int _currentLevel = 0;
};

}  // namespace glimmora
