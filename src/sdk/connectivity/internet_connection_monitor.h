#pragma once

#include <optional>

#include "engine/async/delay.h"
#include "engine/base/event.h"

namespace glimmora {

/// Probes a web host at an interval. It tells of every change, and confirms an outage once a later probe
/// finds that it has lasted. Main thread only.
class InternetConnectionMonitor : public Tracked {
public:
    explicit InternetConnectionMonitor(bool verbose = false) : _verbose(verbose) {}

    Event<bool> OnConnectionStatusChanged;
    Event<> OnDisconnectionConfirmed;
    /// Only after a confirmed outage.
    Event<> OnReconnected;

    void StartMonitoring(int checkIntervalSeconds, int disconnectConfirmationSeconds);
    void StopMonitoring();

    /// A paused monitor keeps what it knows and makes no probes.
    void Pause();
    void Resume();

    /// One probe, which changes nothing.
    static Task<bool> CheckNow();

    bool IsConnected() const { return _isConnected; }
    bool IsConfirmedDisconnected() const { return _isConfirmedDisconnected; }
    bool IsPaused() const { return _isPaused; }

private:
    Task<> Poll(Cancellation cancellation);
    void TakeResult(bool connected);
    void ChangeStatus(bool connected);
    void ConfirmIfOverdue();

    std::optional<Cancellation> _cancellation;
    bool _isConnected = true;
    bool _isConfirmedDisconnected = false;
    bool _isPaused = false;
    int _checkIntervalSeconds = 0;
    int _disconnectConfirmationSeconds = 0;
    /// Real time, which setting the device's clock does not move.
    double _firstDisconnectTime = 0;
    bool _verbose;
};

}  // namespace glimmora
