#pragma once

#include "clients/clients.h"
#include "sdk/session/norvik_player_info.h"

namespace glimmora::NorvikCoreEvent {

/// The SDK's one analytics event per start-up. `player` may be null.
inline void TriggerSessionStartEvent(const NorvikPlayerInfo* player) {
    const std::string firstSession = player ? Strings::BoolText(player->isFirstLaunch) : "unknown";
    Clients::Analytics().LogEvent("pelmora_app_start", {{"first_session", firstSession}});
}

}  // namespace glimmora::NorvikCoreEvent
