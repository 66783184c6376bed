/*
 * Starts the registered services strictly one at a time and times each for the log.
 * InitializeAllAsync awaits InitializeServiceAsync for each service in turn; that method absorbs
 * the failure of an optional service and rethrows that of a critical one, which ends the loop and
 * leaves the later services unstarted. InitializeDirectly runs a single service with no such rule.
 */
#include "sdk/services/service_manager.h"

#include <algorithm>

#include "sdk/sdk_log.h"
#include "sdk/services/stopwatch.h"

namespace glimmora {

void ServiceManager::RegisterService(std::shared_ptr<IThirdPartyService> service) {
    // Compares pointers, so the same object is refused, while two objects of one type can both be
    // registered.
    if (std::ranges::find(_services, service) != _services.end()) {
        return SdkLog::Warning("Service {} already registered", service->ServiceName());
    }
    SdkLog::Info("Service {} registered", service->ServiceName());
    _services.push_back(std::move(service));
}

Task<> ServiceManager::InitializeAllAsync(Cancellation cancellation) {
    SdkLog::Info("Starting initialization of {} services...", _services.size());
    // A copy, because the loop is suspended at each co_await, and a registration or ShutdownAll in
    // the meantime would invalidate iterators into _services.
    const ServiceList services = _services;
    for (const auto& service : services) {
        const Task<> start = InitializeServiceAsync(service, cancellation);
        co_await start;
    }
    SdkLog::Info("All services initialization completed");
}

Task<> ServiceManager::InitializeServiceAsync(std::shared_ptr<IThirdPartyService> service,
                                              Cancellation cancellation) {
    const std::string& name = service->ServiceName();
    SdkLog::Info("[Init] Starting {}...", name);
    const Stopwatch stopwatch;
    try {
        const Task<bool> start = service->InitializeAsync(cancellation);
        const bool success = co_await start;
        const std::string state = NameOf(service->State());
        SdkLog::Info("[Init] {} {} ({}ms) - State: {}", success ? "✓" : "✗", name, stopwatch.Milliseconds(),
                     state);
        // A critical service that merely returned false is made to throw, so the catch below
        // handles both kinds of failure. An optional one gets just the line above.
        if (!success && service->IsCritical()) {
            throw std::runtime_error(
                fmt::format("Critical service {} failed to initialize! State: {}", name, state));
        }
    } catch (const std::exception& error) {
        const long elapsed = stopwatch.Milliseconds();
        if (service->IsCritical()) {
            SdkLog::Error("[Init] ✗ CRITICAL service {} failed: {} ({}ms)", name,
                          Log::EscapeMessage(error.what()), elapsed);
            throw;
        }
        SdkLog::Warning("[Init] ✗ {} failed but not critical: {} ({}ms)", name,
                        Log::EscapeMessage(error.what()), elapsed);
    }
}

bool ServiceManager::AreCriticalServicesInitialized() const {
    // Also true when no service is registered or none is critical.
    return std::ranges::all_of(
        _services, [](const auto& service) { return !service->IsCritical() || service->IsInitialized(); });
}

void ServiceManager::ShutdownAll() {
    SdkLog::Info("Shutting down all services...");
    for (const auto& service : _services) {
        // Caught for each service, so that one exception does not keep the rest from shutting
        // down.
        try {
            service->Shutdown();
        } catch (const std::exception& error) {
            SdkLog::Error("Error shutting down {}: {}", service->ServiceName(),
                          Log::EscapeMessage(error.what()));
        }
    }
    // Gives up the manager's share in the services; they must be registered again before another
    // InitializeAllAsync can start them.
    _services.clear();
}

Task<bool> InitializeDirectly(Ref<IThirdPartyService> service) {
    const Stopwatch stopwatch;
    const Task<bool> start = service->InitializeAsync({});
    const bool success = co_await start;
    SdkLog::Info("[Init] {} ({}ms) - State: {}", service->ServiceName(), stopwatch.Milliseconds(),
                 NameOf(service->State()));
    co_return success;
}

}  // namespace glimmora
