#pragma once

#include <string>

#include "engine/async/delay.h"
#include "engine/base/enum_names.h"

namespace glimmora {

enum class ServiceInitState { NotInitialized, Initializing, Initialized, Failed, TimedOut };
constexpr auto EnumNames(ServiceInitState) {
    return std::array{"NotInitialized", "Initializing", "Initialized", "Failed", "TimedOut"};
}

/// An outside service as the SDK starts and lists it. Main thread only.
class IThirdPartyService : public Tracked {
public:
    virtual ~IThirdPartyService() = default;

    virtual const std::string& ServiceName() const = 0;
    virtual ServiceInitState State() const = 0;
    /// Whether a failed start stops the service manager.
    virtual bool IsCritical() const = 0;
    /// True when the service ends up initialized.
    virtual Task<bool> InitializeAsync(Cancellation cancellation) = 0;
    virtual void Shutdown() = 0;

    bool IsInitialized() const { return State() == ServiceInitState::Initialized; }
};

}  // namespace glimmora
