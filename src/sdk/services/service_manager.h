#pragma once

#include <memory>
#include <vector>

#include "sdk/services/third_party_service.h"

namespace glimmora {

/// Keeps the services in the order they were registered, and starts them one after another.
class ServiceManager : public Tracked {
public:
    using ServiceList = std::vector<std::shared_ptr<IThirdPartyService>>;

    void RegisterService(std::shared_ptr<IThirdPartyService> service);
    /// Makes a service and registers it.
    template <class Service, class... Args>
    Service& Add(Args&&... args) {
        const auto service = std::make_shared<Service>(std::forward<Args>(args)...);
        RegisterService(service);
        return *service;
    }

    /// Ends with an exception at the first critical service that fails.
    Task<> InitializeAllAsync(Cancellation cancellation = {});
    bool AreCriticalServicesInitialized() const;
    void ShutdownAll();

    const ServiceList& Services() const { return _services; }
    /// The first service of that type; null when there is none.
    template <class Service>
    Service* GetService() const {
        for (const auto& service : _services) {
            if (auto* found = dynamic_cast<Service*>(service.get())) return found;
        }
        return nullptr;
    }

private:
    Task<> InitializeServiceAsync(std::shared_ptr<IThirdPartyService> service, Cancellation cancellation);

    ServiceList _services;
};

/// Starts a service outside the manager's sequence, so that its failure stops nothing, and logs how it went.
Task<bool> InitializeDirectly(Ref<IThirdPartyService> service);

}  // namespace glimmora
