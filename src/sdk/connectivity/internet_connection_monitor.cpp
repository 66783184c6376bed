/*
 * Probes an HTTP endpoint at intervals and turns the results into connection events.
 * StartMonitoring launches Poll, which awaits CheckNow and gives the answer to TakeResult; that
 * either records a change or tests whether a standing loss has lasted long enough to be confirmed.
 * Pausing skips the probes but keeps the loop alive, while stopping cancels the loop.
 * `_cancellation` holds a value exactly while monitoring is on, and so guards against a second
 * loop.
 */
#include "sdk/connectivity/internet_connection_monitor.h"

#include "clients/clients.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/platform/http.h"
#include "sdk/connectivity/coroutine_runner.h"

namespace glimmora {
namespace {

constexpr double kTimeoutSeconds = 5;
/// Any wait at all lasts a frame. Without one, a paused monitor with no interval would hang the game.
constexpr double kShortestWait = 0.001;

Routine Probe(Completion<bool> result) {
    HttpRequest request;
    request.url = Clients::Installed().endpoints.probe;
    // HEAD asks for the headers alone, so a probe transfers no body.
    request.method = HttpRequest::Method::Head;
    request.timeout = kTimeoutSeconds;

    const Task<HttpResponse> answer = Http::Send(request);
    while (!answer.IsDone()) co_await NextFrame();
    const HttpResponse& response = answer.Result();
    if (!response.Succeeded())
        Log::Info("[InternetConnectionMonitor] The probe failed: {}", Log::EscapeMessage(response.error));
    // A failed request completes the task with false: being offline is an answer here, not an
    // error.
    result.Succeed(response.Succeeded());
}

}  // namespace

void InternetConnectionMonitor::StartMonitoring(int checkIntervalSeconds, int disconnectConfirmationSeconds) {
    // New intervals are ignored while a loop runs; call StopMonitoring first to change them.
    if (_cancellation) return Log::Warning("[InternetConnectionMonitor] Monitoring already in progress");
    _checkIntervalSeconds = checkIntervalSeconds;
    _disconnectConfirmationSeconds = disconnectConfirmationSeconds;
    Poll(_cancellation.emplace()).Forget();
    Log::Info("[InternetConnectionMonitor] Started - Check: {}s, Confirmation: {}s", checkIntervalSeconds,
              disconnectConfirmationSeconds);
}

void InternetConnectionMonitor::StopMonitoring() {
    if (!_cancellation) return;
    // The member is emptied before Cancel, so code woken by the cancellation already finds
    // monitoring stopped. The connection status and the pause flag are kept for the next start.
    std::exchange(_cancellation, std::nullopt)->Cancel();
    Log::Info("[InternetConnectionMonitor] Stopped");
}

// Only sets a flag that Poll reads before each probe. A probe already under way still has its
// result taken.
void InternetConnectionMonitor::Pause() {
    if (std::exchange(_isPaused, true)) return Log::Warning("[InternetConnectionMonitor] Already paused");
    Log::Info("[InternetConnectionMonitor] Paused");
}

void InternetConnectionMonitor::Resume() {
    if (!std::exchange(_isPaused, false)) return Log::Warning("[InternetConnectionMonitor] Not paused");
    Log::Info("[InternetConnectionMonitor] Resumed");
}

// Leaves the monitor's status alone and ignores the pause, so it can serve a manual retry as well
// as Poll.
Task<bool> InternetConnectionMonitor::CheckNow() {
    const Completion<bool> result;
    try {
        CoroutineRunner::Instance().StartRoutine(Probe(result));
    } catch (const std::exception& error) {
        Log::Error("[InternetConnectionMonitor] The probe routine failed to start: {}",
                   Log::EscapeMessage(error.what()));
        // Without this the task would never complete, and whoever awaits it would hang.
        result.Succeed(false);
    }
    return result.GetTask();
}

Task<> InternetConnectionMonitor::Poll(Cancellation cancellation) {
    Log::Info("[InternetConnectionMonitor] Polling started");
    while (!cancellation.IsCancelled()) {
        // The try sits inside the loop, so an exception from a probe or from handling its result
        // costs one round, not the monitoring.
        try {
            if (!_isPaused) {
                const bool connected = co_await CheckNow();
                // Monitoring may have stopped during the await, and a late result must not raise
                // events then.
                if (!cancellation.IsCancelled()) TakeResult(connected);
            }
        } catch (const std::exception& error) {
            Log::Error("[InternetConnectionMonitor] Error: {}", Log::EscapeMessage(error.what()));
        }
        // An interval of 5 stays 5, while 0 or a negative one becomes 0.001.
        const double interval = std::max<double>(_checkIntervalSeconds, kShortestWait);
        const Task<bool> wait = EndsWithin(cancellation.Signal(), interval);
        co_await wait;
    }
    Log::Info("[InternetConnectionMonitor] Monitoring cancelled");
}

void InternetConnectionMonitor::TakeResult(bool connected) {
    if (_verbose) {
        Log::Info("[InternetConnectionMonitor] Check performed - Status: {}",
                  connected ? "✓ Connected" : "✗ Disconnected");
    }
    if (connected != _isConnected) {
        // The first failed probe only records the loss. Confirmation takes at least one more
        // failed probe, even with a confirmation time of 0.
        ChangeStatus(connected);
    } else if (!connected && !_isConfirmedDisconnected) {
        ConfirmIfOverdue();
    }
}

void InternetConnectionMonitor::ChangeStatus(bool connected) {
    // Stored before the event is raised, so a listener that looks at the status sees the new one.
    _isConnected = connected;
    if (!connected) _firstDisconnectTime = Clock::RealTime();
    Log::Info("[InternetConnectionMonitor] Status changed: {}", connected ? "Connected" : "Disconnected");
    OnConnectionStatusChanged.Raise(connected);

    if (!connected) {
        Log::Info("[InternetConnectionMonitor] Disconnection detected, waiting {}s",
                  _disconnectConfirmationSeconds);
    } else if (std::exchange(_isConfirmedDisconnected, false)) {
        Log::Info("[InternetConnectionMonitor] Reconnection confirmed");
        // Raised only after a confirmed loss, so it pairs with OnDisconnectionConfirmed. A shorter
        // loss raises just the status change.
        OnReconnected.Raise();
    } else {
        Log::Info("[InternetConnectionMonitor] Quick reconnection (before confirmation)");
    }
}

// Runs only when a probe fails, so confirmation can come later than the set time. With checks
// about 5 seconds apart and 8 to confirm, a loss first seen at 10 is still waiting at 15 (5
// elapsed) and is confirmed at 20 (10 elapsed).
void InternetConnectionMonitor::ConfirmIfOverdue() {
    const double elapsed = Clock::RealTime() - _firstDisconnectTime;
    if (elapsed < _disconnectConfirmationSeconds) {
        return Log::Info("[InternetConnectionMonitor] Still disconnected ({:.1f}s/{}s)", elapsed,
                         _disconnectConfirmationSeconds);
    }
    // Set before the event, so TakeResult does not come back here and each loss is confirmed once.
    _isConfirmedDisconnected = true;
    Log::Warning("[InternetConnectionMonitor] Disconnection CONFIRMED after {:.1f}s", elapsed);
    OnDisconnectionConfirmed.Raise();
}

}  // namespace glimmora
