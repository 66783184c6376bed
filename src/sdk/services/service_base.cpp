/*
 * Runs the start that services share: InitializeAsync sets the state, awaits the service's own
 * Start and answers from the state it ends in. Conclude records a start that returned, the catch
 * blocks one that threw.
 */
#include "sdk/services/service_base.h"

namespace glimmora {

Task<bool> ServiceBase::InitializeAsync(Cancellation cancellation) {
    if (IsInitialized()) {
        _log.Warning("Already initialized");
        co_return true;
    }
    _state = ServiceInitState::Initializing;
    _log.Info("Starting {}initialization...", _wording == Wording::AdMobNetwork ? "SDK " : "");
    try {
        const Task<bool> start = Start(cancellation);
        const bool success = co_await start;
        Conclude(success);
    } catch (const Cancelled&) {
        // A cancelled start ends as a false result and not as an exception, and OnStartThrew is
        // not called for it.
        _state = ServiceInitState::TimedOut;
        _log.Warning("Initialization cancelled");
    } catch (const std::exception& error) {
        _state = ServiceInitState::Failed;
        OnStartThrew(std::current_exception());
        _log.Error("Initialization failed: {}", Log::EscapeMessage(error.what()));
    }
    co_return IsInitialized();
}

void ServiceBase::Conclude(bool success) {
    _state = success ? ServiceInitState::Initialized : ServiceInitState::Failed;
    if (_wording != Wording::Service) {
        _log.Info("Initialization completed with state: {}", NameOf(_state));
    } else if (success) {
        _log.Info("Initialization completed successfully");
    }
    // The state is already set, so an override sees the service as initialized. An exception from
    // it lands in InitializeAsync's catch blocks, which replace that state.
    if (success) OnStarted();
}

void ServiceBase::Shutdown() {
    _log.Info("Shutting down");
    // Lifts the guard in InitializeAsync, so a later call runs Start again.
    _state = ServiceInitState::NotInitialized;
}

bool ServiceBase::CanDo(std::string_view action) const {
    if (!IsInitialized()) _log.Warning("Cannot {}, service not initialized", action);
    return IsInitialized();
}

Task<bool> ServiceBase::Await(const Completion<bool>& answer, const Cancellation& cancellation) {
    cancellation.Signal().OnDone([answer] { answer.Cancel(); });
    return answer.GetTask();
}

}  // namespace glimmora
