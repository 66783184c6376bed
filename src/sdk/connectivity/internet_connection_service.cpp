/*
 * Keeps one monitor behind free functions and passes its three events on to the namespace's own,
 * so subscribers need not know the monitor. Initialize creates and starts it, and the other calls
 * work through the same pointer. Shutdown stops the monitor but leaves it in place, so the queries
 * still answer from it until a later Initialize replaces it.
 */
#include "sdk/connectivity/internet_connection_service.h"

#include "clients/clients.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "sdk/connectivity/internet_connection_monitor.h"

namespace glimmora::InternetConnectionService {
namespace {

std::unique_ptr<InternetConnectionMonitor> monitor;
bool isInitialized = false;

bool RequireMonitor() {
    if (!monitor) Log::Warning("[InternetConnectionService] Service not initialized");
    return monitor != nullptr;
}

}  // namespace

void Initialize(int checkIntervalSeconds, int disconnectConfirmationSeconds, bool verbose) {
    if (isInitialized) return Log::Warning("[InternetConnectionService] Already initialized");
    // The flag stays false on this path, so a later call may still initialize.
    if (Clients::Installed().endpoints.probe.empty()) {
        return Log::Warning("[InternetConnectionService] Not started: the setting endpoints.probe is empty");
    }

    monitor = std::make_unique<InternetConnectionMonitor>(verbose);
    // The relays are set up before StartMonitoring, so that an event raised while it starts is
    // passed on too.
    monitor->OnConnectionStatusChanged.Subscribe(
        *monitor, [](bool connected) { OnConnectionStatusChanged.Raise(connected); });
    monitor->OnDisconnectionConfirmed.Subscribe(*monitor, [] { OnDisconnectionConfirmed.Raise(); });
    monitor->OnReconnected.Subscribe(*monitor, [] { OnReconnected.Raise(); });
    monitor->StartMonitoring(checkIntervalSeconds, disconnectConfirmationSeconds);

    isInitialized = true;
    Log::Info("[InternetConnectionService] Initialized - Check: {}s, Confirmation: {}s, Verbose: {}",
              checkIntervalSeconds, disconnectConfirmationSeconds, Strings::BoolText(verbose));
    // Raised last, so that a handler already finds IsInitialized true and the monitor started.
    OnServiceInitialized.Raise();
}

void Shutdown() {
    if (monitor) monitor->StopMonitoring();
    isInitialized = false;
    Log::Info("[InternetConnectionService] Stopped");
}

void Pause() {
    if (RequireMonitor()) monitor->Pause();
}

void Resume() {
    if (RequireMonitor()) monitor->Resume();
}

// Without a monitor no probe is made: the task is already complete and holds true, in line with
// IsConnected.
Task<bool> CheckNow() {
    Log::Info("[InternetConnectionService] Checking now...");
    return RequireMonitor() ? InternetConnectionMonitor::CheckNow() : CompletedTask(true);
}

bool IsInitialized() {
    return isInitialized;
}

bool IsConnected() {
    return !monitor || monitor->IsConnected();
}

bool IsConfirmedDisconnected() {
    return monitor && monitor->IsConfirmedDisconnected();
}

bool IsPaused() {
    return monitor && monitor->IsPaused();
}

}  // namespace glimmora::InternetConnectionService
