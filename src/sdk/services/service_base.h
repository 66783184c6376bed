#pragma once

#include "sdk/services/service_log.h"
#include "sdk/services/third_party_service.h"

namespace glimmora {

/// The frame that every service's start shares: the state, the guard against a second start, and an
/// exception turned into a logged failure.
class ServiceBase : public IThirdPartyService {
public:
    const std::string& ServiceName() const final { return _log.name; }
    ServiceInitState State() const final { return _state; }
    bool IsCritical() const final { return _need == Need::Critical; }
    Task<bool> InitializeAsync(Cancellation cancellation) final;
    void Shutdown() override;

protected:
    enum class Need { Critical, Optional };
    /// An ad network words the first and last lines of its start differently.
    enum class Wording { Service, MaxNetwork, AdMobNetwork };

    ServiceBase(std::string name, Need need, Wording wording = Wording::Service)
        : _log{std::move(name)}, _need(need), _wording(wording) {}

    /// The service's own steps. Whoever returns false has logged why.
    virtual Task<bool> Start(Cancellation cancellation) = 0;
    virtual void OnStarted() {}
    virtual void OnStartThrew(const std::exception_ptr& /*error*/) {}

    /// Whether the service is initialized; if not, warns that it cannot do `action`.
    bool CanDo(std::string_view action) const;
    /// The task of `answer`, which is cancelled along with `cancellation`.
    static Task<bool> Await(const Completion<bool>& answer, const Cancellation& cancellation);

    const ServiceLog _log;

private:
    void Conclude(bool success);

    Need _need;
    Wording _wording;
    ServiceInitState _state = ServiceInitState::NotInitialized;
};

}  // namespace glimmora
