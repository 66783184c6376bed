#pragma once

#include "engine/async/task.h"
#include "engine/base/event.h"

/// The app's one connectivity watch. Until it is initialized the device counts as connected. Main thread
/// only.

namespace glimmora::InternetConnectionService {

inline constexpr int DEFAULT_CHECK_INTERVAL = 5;
inline constexpr int DEFAULT_DISCONNECT_CONFIRMATION = 10;

inline Event<> OnServiceInitialized;
inline Event<bool> OnConnectionStatusChanged;
inline Event<> OnDisconnectionConfirmed;
inline Event<> OnReconnected;

/// Only warns in a build without a probe address, where every probe would fail and lock the player out.
void Initialize(int checkIntervalSeconds = DEFAULT_CHECK_INTERVAL,
                int disconnectConfirmationSeconds = DEFAULT_DISCONNECT_CONFIRMATION, bool verbose = false);
void Shutdown();

void Pause();
void Resume();
/// One probe, which changes nothing and raises no event.
Task<bool> CheckNow();

bool IsInitialized();
bool IsConnected();
bool IsConfirmedDisconnected();
bool IsPaused();

}  // namespace glimmora::InternetConnectionService
